// Record schemas: the real schemas of the saved records, type texts, and the errors a bad schema gives.
#include "game/persistence/tools/record_schema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/persistence/tools/data_class_generator.h"

namespace seaside::authoring {
namespace {

namespace fs = std::filesystem;

// Schemas are taken through two passes: DeclareSchema makes a record and its extra types known to
// the catalogue, and ReadRecordType then resolves the fields against that catalogue. Both return
// an empty optional on failure and add their messages to an error list that the caller owns and
// passes to each call. One test runs the schema files on disk through to generated text, while the
// others use inline JSON or bare type texts to pin down resolution, marks and messages.
const fs::path SchemaDirectory =
    fs::path(SEASIDE_TEST_DATA_DIR) / ".." / ".." / "game" / "persistence" / "tools" / "records";

// A file that cannot be opened leaves the text empty, and parsing empty text throws, so a wrong
// path fails the test instead of passing on an empty schema.
nlohmann::ordered_json ReadSchema(const std::string& file) {
    std::ifstream in(SchemaDirectory / file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
}

TEST(RecordSchema, TheSavedRecordsGenerateTheirAccessors) {
    TypeCatalogue catalogue = TypeCatalogue::WithStandardTypes();
    std::vector<std::string> errors;
    std::vector<RecordSchema> schemas;
    // GameData first: it names records that are declared later, which works because every schema is
    // declared before any is read.
    for (const char* file :
         {"game_data.json", "resource_data.json", "stat_upgrade_data.json", "settings_data.json"}) {
        auto schema = DeclareSchema(ReadSchema(file), file, catalogue, errors);
        ASSERT_TRUE(schema.has_value()) << file;
        // Schemas are kept in the order of the file list, and the generated texts follow it. The
        // indexes used further down depend on this: 0 is the game data, 2 the stat upgrades and 3
        // the settings.
        schemas.push_back(std::move(*schema));
    }
    std::vector<std::string> texts;
    for (const RecordSchema& schema : schemas) {
        const std::optional<RecordType> record = ReadRecordType(schema, catalogue, errors);
        // The front of an empty vector must not be read, so the message checks for an error before
        // quoting one.
        ASSERT_TRUE(record.has_value()) << schema.source << ": " << (errors.empty() ? "" : errors.front());
        texts.push_back(DataClassGenerator::GenerateClass(*record));
    }
    EXPECT_TRUE(errors.empty());

    const std::string& gameData = texts[0];
    EXPECT_EQ(gameData.substr(0, gameData.find("\n\n")),
              "#include \"game/persistence/records/resource_data.h\"\n"
              "#include \"game/persistence/records/stat_upgrade_data.h\"\n"
              "#include \"game/persistence/records/settings_data.h\"\n"
              "#include \"engine/io/json.h\"\n"
              "#include \"game/persistence/records/record_accessors.h\"");
    // The field's accessor has the same name as its type, so the return type must be written with
    // its full namespace.
    EXPECT_NE(gameData.find("    ::seaside::ResourceData& ResourceData() {\r\n"), std::string::npos);
    EXPECT_EQ(texts[2].find("Upgrades"), std::string::npos) << "a public field gets no accessor";
    EXPECT_NE(texts[3].find("    OrderedMap<bool>& Booleans() {\r\n"), std::string::npos);
}

TEST(RecordSchema, TypeTextsResolveToCanonicalTypes) {
    const TypeCatalogue catalogue = TypeCatalogue::WithStandardTypes();
    std::string error;
    const std::optional<TypeDescriptor> type =
        catalogue.Resolve(" std::map< unsigned long , OrderedMap<bool> >[] ", error);
    ASSERT_TRUE(type.has_value()) << error;
    ASSERT_TRUE(type->IsArray());
    const TypeDescriptor& map = *type->elementType;
    // The number after the backtick counts the template's parameters: 2 for a map and 1 for
    // OrderedMap. The arguments themselves are held in genericArguments, in the order written.
    EXPECT_EQ(map.QualifiedName(), "std::map`2");
    EXPECT_EQ(map.header, "<map>");
    EXPECT_EQ(map.genericArguments[0].QualifiedName(), "std::uint64_t");
    EXPECT_TRUE(map.genericArguments[0].isValueType);
    EXPECT_EQ(map.genericArguments[1].QualifiedName(), "seaside::OrderedMap`1");
    EXPECT_FALSE(type->isValueType) << "arrays are held by reference";

    struct Bad {
        const char* text;
        const char* message;
    };
    // Templates are looked up by name and argument count together, so OrderedMap with two
    // arguments is unknown although OrderedMap<bool> resolves above. "int>" starts with a valid
    // type and fails only on what is left over, and "unsigned float" is reported as one two-word
    // name.
    const Bad bad[] = {{"Unknown", "unknown type Unknown"},
                       {"OrderedMap<int, int>", "unknown template OrderedMap of 2 argument(s)"},
                       {"std::vector<int", "expected '>' or ','"},
                       {"int>", "unexpected text"},
                       {"unsigned float", "unknown type unsigned float"},
                       {"", "expected a type name"}};
    for (const Bad& b : bad) {
        // Without clearing, a message left by the previous case could satisfy the search for this
        // one.
        error.clear();
        EXPECT_FALSE(catalogue.Resolve(b.text, error).has_value()) << b.text;
        EXPECT_NE(error.find(b.message), std::string::npos) << b.text << " gave: " << error;
    }
}

TEST(RecordSchema, ProblemsAreReportedWithTheFileAndTheField) {
    TypeCatalogue catalogue = TypeCatalogue::WithStandardTypes();
    std::vector<std::string> errors;
    EXPECT_FALSE(
        DeclareSchema(nlohmann::ordered_json::parse(R"({"header": "x.h"})"), "a.json", catalogue, errors));
    // A fatal check, because the next line indexes the list. The same order is used for the four
    // errors below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "a.json: \"record\" must be the record's name");

    errors.clear();
    // Fields a, b, c and the nameless one each have one problem, while d is valid and adds no
    // message. Reading goes on after a bad field, so a single run reports all four, yet one bad
    // field is enough for no record to be returned.
    const auto schema = DeclareSchema(nlohmann::ordered_json::parse(R"({
        "record": "Box", "header": "box.h",
        "fields": [
            {"name": "a", "type": "Crate"},
            {"name": "b", "type": "int", "access": "internal"},
            {"name": "c", "type": "int", "set": {"accessor": "Friend"}},
            {"type": "int"},
            {"name": "d", "type": "int", "get": true, "set": {"accessor": "Private", "observable": true}}
        ]})"),
                                      "box.json", catalogue, errors);
    ASSERT_TRUE(schema.has_value());
    EXPECT_FALSE(ReadRecordType(*schema, catalogue, errors).has_value());
    ASSERT_EQ(errors.size(), 4u);
    // Position 5 is just past the five letters of Crate, where the name ends. The field's name
    // follows its index in brackets, and the entry without a name is reported by index alone.
    EXPECT_EQ(errors[0], "box.json: fields[0] (a): unknown type Crate at position 5 of \"Crate\"");
    EXPECT_EQ(errors[1],
              "box.json: fields[1] (b): \"access\" must be \"public\", \"protected\" or \"private\"");
    EXPECT_EQ(errors[2], "box.json: fields[2] (c): \"set.accessor\" must be \"Public\" or \"Private\"");
    EXPECT_EQ(errors[3], "box.json: fields[3]: needs a string \"name\" and a string \"type\"");
}

TEST(RecordSchema, MarksAreReadFromTheSchema) {
    TypeCatalogue catalogue = TypeCatalogue::WithStandardTypes();
    std::vector<std::string> errors;
    const auto schema = DeclareSchema(nlohmann::ordered_json::parse(R"({
        "record": "Box", "header": "box.h", "kind": "value",
        "types": [{"name": "Lid", "header": "lid.h", "kind": "value"}],
        "fields": [
            {"name": "lid", "type": "Lid", "get": true, "set": {"accessor": "Private", "observable": true}},
            {"name": "n", "type": "int", "set": true, "static": true, "access": "protected"}
        ]})"),
                                      "box.json", catalogue, errors);
    ASSERT_TRUE(schema.has_value());
    const std::optional<RecordType> record = ReadRecordType(*schema, catalogue, errors);
    ASSERT_TRUE(record.has_value()) << errors.front();
    const FieldDescriptor& lid = record->fields[0];
    // Lid is known only through the schema's own "types" list, so its value kind and header must
    // have come from there.
    EXPECT_TRUE(lid.type.isValueType);
    EXPECT_EQ(lid.type.header, "lid.h");
    EXPECT_TRUE(lid.get.has_value());
    ASSERT_TRUE(lid.set.has_value());
    EXPECT_EQ(lid.set->Accessor(), Accessor::Private);
    EXPECT_TRUE(lid.set->Observable());
    const FieldDescriptor& n = record->fields[1];
    EXPECT_TRUE(n.isStatic);
    EXPECT_EQ(n.access, FieldAccess::Protected);
    EXPECT_FALSE(n.get.has_value());
    ASSERT_TRUE(n.set.has_value());
    EXPECT_EQ(n.set->Accessor(), Accessor::Public);
    EXPECT_FALSE(n.set->Observable());

    std::string error;
    // Declaring a schema also enters its own record into the catalogue, with the kind it states,
    // so other schemas can name Box as a field type.
    const std::optional<TypeDescriptor> box = catalogue.Resolve("Box", error);
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->isValueType) << "a value record is a value type for the records that hold it";
}

}  // namespace
}  // namespace seaside::authoring
