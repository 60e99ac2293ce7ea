// The record generator: which fields get accessors, the exact text of each kind of accessor, the
// type texts and the include lines.
#include "game/persistence/tools/data_class_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "game/persistence/tools/class_generation_extensions.h"
#include "game/persistence/tools/type_descriptor.h"

namespace seaside::authoring {
namespace {

// Record descriptions are built by hand here, passed to the generator, and the C++ text that comes
// back is compared with literal text. Type texts go through a catalogue holding the standard types
// plus Wallet, Field joins a resolved type with its marks, and Expected wraps a test's includes
// and members in the fixed text of the class. The later tests skip whole classes and check the
// type texts and name helpers alone. A type text that does not resolve is recorded as a failure
// and carries on as an empty descriptor, so the test still reaches its own comparison.
TypeDescriptor Type(const std::string& text, const TypeCatalogue& catalogue) {
    std::string error;
    std::optional<TypeDescriptor> type = catalogue.Resolve(text, error);
    EXPECT_TRUE(type.has_value()) << error;
    return type.value_or(TypeDescriptor{});
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own freshly
// filled catalogue.
class DataClassGeneratorTest : public ::testing::Test {
protected:
    DataClassGeneratorTest() : catalogue(TypeCatalogue::WithStandardTypes()) {
        // Wallet is a reference type, which is why its accessors below come as a mutable and a
        // const overload returning references. Its header has no angle brackets and so is expected
        // as a quoted include, while standard headers such as <map> keep theirs.
        catalogue.Add({"Wallet", "seaside", "game/economy/wallet.h", false, 0});
    }

    // The defaults describe a private field that is not static and has no setter. The get flag
    // only decides whether the optional read mark is filled, so a field can carry either mark,
    // both or neither.
    FieldDescriptor Field(const std::string& name, const std::string& type, bool get,
                          std::optional<SetAttribute> set = std::nullopt,
                          FieldAccess access = FieldAccess::Private) {
        FieldDescriptor field{name, Type(type, catalogue), access, false, std::nullopt, set};
        if (get) field.get = GetAttribute{};
        return field;
    }

    // The text of a class "Sample" around the given includes and members.
    static std::string Expected(const std::string& includes, const std::string& members) {
        // The frame ends its lines with \n while the members passed in end theirs with \r\n, and
        // the comparison is exact, so changing either line ending breaks these tests. The includes
        // caused by the fields come before the two that the frame adds.
        return includes +
               "#include \"engine/io/json.h\"\n"
               "#include \"game/persistence/records/record_accessors.h\"\n"
               "\n"
               "namespace seaside {\n"
               "\n"
               "// The accessor half of Sample, written by the record generator from its schema.\n"
               "template <class Record>\n"
               "class SampleAccessors : public RecordAccessors {\n"
               "    friend Record;\n"
               "\n"
               "public:\n" +
               members +
               "};\n"
               "\n"
               "}  // namespace seaside\n";
    }

    TypeCatalogue catalogue;
};

TEST_F(DataClassGeneratorTest, AReadOnlyValueFieldGetsAReadAccessorOnly) {
    // An int is a value type, so it gets one const accessor that returns a copy, with no mutable
    // overload. The field lives in the derived record, hence the cast from the accessor base to
    // Record.
    const RecordType record{"Sample", {Field("count", "int", true)}};
    EXPECT_EQ(DataClassGenerator::GenerateClass(record),
              Expected("",
                       "    int Count() const {\r\n"
                       "        return static_cast<const Record&>(*this).count;\r\n"
                       "    }\r\n"));
}

TEST_F(DataClassGeneratorTest, AnObservablePrivatelySetValueGetsAnEventAndAGuardedPrivateSetter) {
    const RecordType record{"Sample", {Field("level", "int", true, SetAttribute(Accessor::Private, true))}};
    // The event comes first and stays public so that others can subscribe. The setter is enclosed
    // by "private:" and "public:", and the closing label keeps members of later fields public. The
    // equality test returns before the assignment, so setting level to 3 when it is already 3
    // raises nothing.
    EXPECT_EQ(DataClassGenerator::GenerateClass(record),
              Expected("",
                       "    Event<int> OnLevelChanged;\r\n"
                       "\n"
                       "    int Level() const {\r\n"
                       "        return static_cast<const Record&>(*this).level;\r\n"
                       "    }\r\n"
                       "private:\r\n"
                       "    void SetLevel(int value) {\r\n"
                       "        auto& field = static_cast<Record&>(*this).level;\r\n"
                       "        if (field == value) return;\r\n"
                       "        field = value;\r\n"
                       "        OnLevelChanged.Raise(field);\r\n"
                       "    }\r\n"
                       "public:\r\n"));
}

TEST_F(DataClassGeneratorTest, APublicNonObservableSetterWithoutGetterHasNoEvent) {
    const RecordType record{"Sample",
                            {Field("ratio", "double", false, SetAttribute(Accessor::Public, false))}};
    // A public setter needs no access labels around it. The equality guard is written even though
    // there is no event to hold back.
    EXPECT_EQ(DataClassGenerator::GenerateClass(record),
              Expected("",
                       "    void SetRatio(double value) {\r\n"
                       "        auto& field = static_cast<Record&>(*this).ratio;\r\n"
                       "        if (field == value) return;\r\n"
                       "        field = value;\r\n"
                       "    }\r\n"));
}

TEST_F(DataClassGeneratorTest, AMapFieldWithBothMarksGetsOnlyAReadAccessorWithItsTemplateText) {
    const RecordType record{"Sample",
                            {Field("amounts", "std::map<std::string, std::int64_t>", true,
                                   SetAttribute(Accessor::Public, true))}};
    // A map is a reference type: callers change it through the mutable overload, so the setter
    // mark adds neither a setter nor an event. Includes follow the type from the outside in,
    // giving map, then string, then cstdint for std::int64_t, which is written as long in the
    // text.
    EXPECT_EQ(DataClassGenerator::GenerateClass(record),
              Expected("#include <map>\n"
                       "#include <string>\n"
                       "#include <cstdint>\n",
                       "    map<string, long>& Amounts() {\r\n"
                       "        return static_cast<Record&>(*this).amounts;\r\n"
                       "    }\r\n"
                       "    const map<string, long>& Amounts() const {\r\n"
                       "        return static_cast<const Record&>(*this).amounts;\r\n"
                       "    }\r\n"));
}

TEST_F(DataClassGeneratorTest, AnArrayFieldIsWrittenAsTheVectorThatHoldsIt) {
    const RecordType record{"Sample", {Field("wallets", "Wallet[]", true)}};
    // The array itself brings in <vector>, ahead of the header of its element type.
    EXPECT_EQ(DataClassGenerator::GenerateClass(record),
              Expected("#include <vector>\n"
                       "#include \"game/economy/wallet.h\"\n",
                       "    vector<Wallet>& Wallets() {\r\n"
                       "        return static_cast<Record&>(*this).wallets;\r\n"
                       "    }\r\n"
                       "    const vector<Wallet>& Wallets() const {\r\n"
                       "        return static_cast<const Record&>(*this).wallets;\r\n"
                       "    }\r\n"));
}

TEST_F(DataClassGeneratorTest, UnmarkedPublicStaticAndSetOnlyReferenceFieldsAreLeftOut) {
    FieldDescriptor counter = Field("counter", "int", true);
    // Apart from being static, counter would qualify for a read accessor, so its absence from the
    // result can only come from this flag.
    counter.isStatic = true;
    const RecordType record{
        "Sample",
        {Field("plain", "int", false), Field("shown", "int", true, std::nullopt, FieldAccess::Public),
         counter, Field("names", "std::vector<std::string>", false, SetAttribute(Accessor::Public, true))}};
    // The set-only reference field contributes its includes, but no member.
    EXPECT_EQ(DataClassGenerator::GenerateClass(record),
              Expected("#include <vector>\n#include <string>\n", ""));
}

TEST_F(DataClassGeneratorTest, IncludesAreWrittenOnceInFirstSeenOrderAndProtectedFieldsCount) {
    const RecordType record{
        "Sample",
        {Field("main", "Wallet", true), Field("spare", "Wallet", true, std::nullopt, FieldAccess::Protected),
         Field("tags", "OrderedMap<Wallet>", true)}};
    const std::string text = DataClassGenerator::GenerateClass(record);
    // The first blank line follows the include block, so the cut keeps just the includes. Wallet
    // is met three times, in main, in spare and inside OrderedMap<Wallet>, but its header is
    // expected once, at the place where it was first seen.
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "#include \"game/economy/wallet.h\"\n"
              "#include \"game/persistence/records/ordered_map.h\"\n"
              "#include \"engine/io/json.h\"\n"
              "#include \"game/persistence/records/record_accessors.h\"");
    EXPECT_NE(text.find("    Wallet& Spare() {\r\n"), std::string::npos);
}

TEST_F(DataClassGeneratorTest, ATypeNamedLikeAnAccessorIsWrittenWithItsNamespace) {
    const RecordType record{"Sample",
                            {Field("wallet", "Wallet", true), Field("backup", "OrderedMap<Wallet>", true)}};
    const std::string text = DataClassGenerator::GenerateClass(record);
    // Inside the generated class the accessor Wallet() hides the type of the same name, so the
    // plain name would no longer mean the type. That holds for the whole class, which is why the
    // template argument in Backup() is qualified too, although that accessor has a different name.
    EXPECT_NE(text.find("    ::seaside::Wallet& Wallet() {\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    const OrderedMap<::seaside::Wallet>& Backup() const {\r\n"), std::string::npos)
        << text;
}

TEST_F(DataClassGeneratorTest, CleanTypeNameCoversArraysTemplatesAndAliases) {
    struct Case {
        const char* type;
        const char* text;
    };
    // Here arrays keep their brackets, unlike in CppTypeText. In the last case the outer [] stays
    // at the end, its element is a vector, and that vector's argument is again an array of
    // vector<string>, which gives vector<vector<string>[]>[].
    const Case cases[] = {
        {"int", "int"},
        {"std::string", "string"},
        {"unsigned int", "uint"},
        {"long long", "long"},
        {"std::uint8_t", "byte"},
        {"std::any", "object"},
        {"std::uint16_t", "uint16_t"},  // no short name: the simple name
        {"Vector3", "Vector3"},
        {"int[]", "int[]"},
        {"std::vector<int>[]", "vector<int>[]"},
        {"std::vector<int[]>", "vector<int[]>"},
        {"std::map<std::string, OrderedMap<bool>>", "map<string, OrderedMap<bool>>"},
        {"std::vector<std::vector<std::string>[]>[]", "vector<vector<string>[]>[]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataClassGenerator::CleanTypeName(Type(c.type, catalogue)), c.text) << c.type;
}

TEST_F(DataClassGeneratorTest, CppTypeTextWritesEveryArrayAsAVector) {
    struct Case {
        const char* type;
        const char* text;
    };
    // Each pair of brackets turns into one vector around its element, at whatever depth it stands.
    // In the last case the trailing [] becomes the outermost vector and Wallet[] inside the map
    // becomes vector<Wallet>, giving vector<map<string, vector<Wallet>>>.
    const Case cases[] = {
        {"int", "int"},
        {"int[]", "vector<int>"},
        {"int[][]", "vector<vector<int>>"},
        {"std::vector<int>[]", "vector<vector<int>>"},
        {"OrderedMap<std::string[]>", "OrderedMap<vector<string>>"},
        {"std::map<std::string, Wallet[]>[]", "vector<map<string, vector<Wallet>>>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataClassGenerator::CppTypeText(Type(c.type, catalogue)), c.text) << c.type;
}

TEST(DataClassGeneratorNames, PascalCaseAndGenericArity) {
    EXPECT_EQ(DataClassGenerator::ToPascalCase(""), "");
    EXPECT_EQ(DataClassGenerator::ToPascalCase("x"), "X");
    EXPECT_EQ(DataClassGenerator::ToPascalCase("resourceData"), "ResourceData");
    EXPECT_EQ(DataClassGenerator::ToPascalCase("Upgrades"), "Upgrades");
    // Only the first character is raised. An underscore has no upper case, so the name comes back
    // unchanged and the letter after it is left alone.
    EXPECT_EQ(DataClassGenerator::ToPascalCase("_level"), "_level");

    EXPECT_EQ(DataClassGenerator::GetNameWithoutGenericArity(
                  TypeDescriptor{"OrderedMap`1", "seaside", "", false, {}, {}}),
              "OrderedMap");
    // The name is cut at the first backtick: cutting at the last one would leave Odd`2. A name
    // without a backtick, such as int below, is returned whole.
    EXPECT_EQ(
        DataClassGenerator::GetNameWithoutGenericArity(TypeDescriptor{"Odd`2`3", "", "", false, {}, {}}),
        "Odd");
    EXPECT_EQ(DataClassGenerator::GetNameWithoutGenericArity(TypeDescriptor{"int", "", "", true, {}, {}}),
              "int");

    // The alias is found from the canonical name int64_t, not from the spelling used in a schema.
    // A type without an alias, such as Wallet, falls back to its simple name.
    EXPECT_EQ(
        ClassGenerationExtensions::AliasKeyword(TypeDescriptor{"int64_t", "std", "<cstdint>", true, {}, {}}),
        "long");
    EXPECT_EQ(ClassGenerationExtensions::AliasKeyword(TypeDescriptor{"Wallet", "seaside", "", false, {}, {}}),
              "Wallet");
}

}  // namespace
}  // namespace seaside::authoring
