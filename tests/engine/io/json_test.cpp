// JSON: parse errors come back as values, the two text layouts are exact, records map by member name.
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace seaside {
namespace {

struct ParseErrorCase {
    const char* name;
    std::string text;
    const char* where;  // expected "line L, column C" in the message
};

class JsonParseErrorTest : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(JsonParseErrorTest, ReturnsTheErrorWithItsPosition) {
    const ParseErrorCase& c = GetParam();
    JsonParseResult result = ParseJson(c.text);
    EXPECT_FALSE(result.ok());
    // A failed parse gives the discarded value, which is distinct from null, so it cannot be
    // confused with a document that holds just "null".
    EXPECT_TRUE(result.value.is_discarded());
    EXPECT_NE(result.error.find(c.where), std::string::npos) << result.error;
    // The position may lie one past the text. The truncated case has 11 characters and its error
    // is at column 12, where the next one was expected.
    EXPECT_LE(result.position, c.text.size() + 1);
}

// Lines and columns count from 1. In the case on a later line, "nope" starts at column 8, but its
// n could still begin "null", so the error is reported at the o in column 9. The comment case
// shows that comments are refused like other trailing text.
INSTANTIATE_TEST_SUITE_P(Texts, JsonParseErrorTest,
                         ::testing::Values(ParseErrorCase{"Empty", "", "line 1, column 1"},
                                           ParseErrorCase{"Truncated", "{\"a\": [1, 2", "line 1, column 12"},
                                           ParseErrorCase{"MissingValue", "{\"a\": }", "line 1, column 7"},
                                           ParseErrorCase{"TrailingText", "{} x", "line 1, column 4"},
                                           ParseErrorCase{"OnALaterLine", "{\n  \"a\": 1,\n  \"b\": nope\n}",
                                                          "line 3, column 9"},
                                           ParseErrorCase{"InvalidUtf8", "\"\xff\"", "line 1, column 2"},
                                           ParseErrorCase{"Comment", "{} // note", "line 1, column 4"}),
                         [](const auto& info) { return info.param.name; });

TEST(JsonTextTest, IndentedLayoutIsTwoSpacesColonBlankAndLineFeeds) {
    // Members are set in an order that is not alphabetical, so the expected texts also check that
    // insertion order is kept.
    Json doc = Json::object();
    doc["name"] = "boat";
    doc["speed"] = 2.5;
    doc["levels"] = {1, 2};
    // A braced list whose elements are all pairs starting with a string becomes an object, while
    // {1, 2} above becomes an array.
    doc["owner"] = {{"id", "p1"}, {"active", true}, {"tags", Json::array()}};
    doc["extra"] = Json::object();
    doc["note"] = nullptr;
    doc["label"] = "Fisch \xc3\xa4";  // UTF-8 stays as it is

    // Filled arrays and objects put one element on each line, while empty ones stay closed up as
    // [] and {}. There is no line feed after the last brace, so a change there would alter every
    // saved file.
    EXPECT_EQ(ToIndentedText(doc),
              "{\n"
              "  \"name\": \"boat\",\n"
              "  \"speed\": 2.5,\n"
              "  \"levels\": [\n"
              "    1,\n"
              "    2\n"
              "  ],\n"
              "  \"owner\": {\n"
              "    \"id\": \"p1\",\n"
              "    \"active\": true,\n"
              "    \"tags\": []\n"
              "  },\n"
              "  \"extra\": {},\n"
              "  \"note\": null,\n"
              "  \"label\": \"Fisch \xc3\xa4\"\n"
              "}");
    // The compact form of the same document has no blanks outside strings, and its members come in
    // the same order.
    EXPECT_EQ(ToCompactText(doc),
              "{\"name\":\"boat\",\"speed\":2.5,\"levels\":[1,2],\"owner\":{\"id\":\"p1\",\"active\":true,"
              "\"tags\":[]},\"extra\":{},\"note\":null,\"label\":\"Fisch \xc3\xa4\"}");
}

TEST(JsonTextTest, KeysKeepTheirFirstPlaceAndTextRoundTrips) {
    Json doc = Json::object();
    doc["b"] = 1;
    doc["a"] = 2;
    doc["b"] = 3;  // set again: stays first
    EXPECT_EQ(ToCompactText(doc), "{\"b\":3,\"a\":2}");
    // Parsing the indented text has to give back an equal document, so the added blanks and line
    // feeds carry no meaning.
    EXPECT_EQ(ParseJson(ToIndentedText(doc)).value, doc);
}

TEST(JsonTextTest, InvalidUtf8IsReplacedInsteadOfFailing) {
    // The byte 0xff cannot occur in UTF-8. It is written as the replacement character U+FFFD,
    // whose bytes are ef bf bd, so one bad string does not stop a whole document from being
    // written.
    EXPECT_EQ(ToCompactText(Json("a\xff")), "\"a\xef\xbf\xbd\"");
}

// --- records ---------------------------------------------------------------------------------

struct Position {
    int x = 0;
    int y = 0;
    bool operator==(const Position&) const = default;
    SEASIDE_JSON_RECORD(Position, x, y)
};

// Defaults such as paid 7 and where {3, 4} differ from zero on purpose: a member that was cleared
// instead of left alone shows up in a comparison.
struct SpotRecord {
    std::string id = "spot";
    int paid = 7;
    bool unlocked = true;
    std::vector<int> levels = {1};
    std::map<std::string, int> counts;
    Position where{3, 4};
    std::optional<Position> target;
    float cachedProgress = 0.5f;  // not listed: never written, never read
    // The comparison covers cachedProgress too, although JSON does not carry it, so a test that
    // changes it has to set the expected value back.
    bool operator==(const SpotRecord&) const = default;
    // This list decides what is written and in which order. A member added to the struct but not
    // here would be lost on saving without an error.
    SEASIDE_JSON_RECORD(SpotRecord, id, paid, unlocked, levels, counts, where, target)
};

struct PlainRecord {
    std::string name;
    int count = 0;
};
// The members are listed outside the struct, so its own definition holds nothing about JSON.
SEASIDE_JSON_RECORD_NON_INTRUSIVE(PlainRecord, name, count)

class JsonRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    LogCapture log;
};

TEST_F(JsonRecordTest, WritesListedMembersInDeclarationOrderAndReadsThemBack) {
    SpotRecord record;
    // The listed members all get values other than their defaults, so one that was not written or
    // not read back would differ in the comparison.
    record.id = "dock";
    record.paid = 120;
    record.unlocked = false;
    record.levels = {2, 5};
    record.counts = {{"cod", 3}};
    record.where = {-1, 9};
    record.target = Position{5, 6};
    record.cachedProgress = 0.9f;

    const Json json = ToJson(record);
    EXPECT_EQ(ToCompactText(json),
              "{\"id\":\"dock\",\"paid\":120,\"unlocked\":false,\"levels\":[2,5],\"counts\":{\"cod\":3},"
              "\"where\":{\"x\":-1,\"y\":9},\"target\":{\"x\":5,\"y\":6}}");

    // The record goes through text and the parser rather than straight from the Json value, so the
    // whole path of saving and loading is covered.
    std::optional<SpotRecord> back = FromJson<SpotRecord>(ParseJson(ToIndentedText(json)).value);
    ASSERT_TRUE(back);
    SpotRecord expected = record;
    expected.cachedProgress = 0.5f;  // the ignored member keeps its initial value
    EXPECT_EQ(*back, expected);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(JsonRecordTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The text names one plain member, half of a nested one and one the record does not have.
    // Reading starts from a default record and changes just what it finds.
    std::optional<SpotRecord> record =
        FromJson<SpotRecord>(ParseJson(R"({"paid": 3, "where": {"y": 8}, "retired": "yes"})").value);
    ASSERT_TRUE(record);
    SpotRecord expected;
    expected.paid = 3;
    expected.where = {3, 8};  // a nested record keeps its own defaults too
    EXPECT_EQ(*record, expected);
}

TEST_F(JsonRecordTest, AbsentOptionalIsWrittenAsNullAndNullReadsAsNone) {
    SpotRecord record;
    EXPECT_TRUE(ToJson(record)["target"].is_null());
    record.target = Position{};
    Json json = ToJson(record);
    // The target is filled before it is overwritten with null, so the value read back can only
    // come from the null.
    json["target"] = nullptr;
    EXPECT_EQ(FromJson<SpotRecord>(json)->target, std::nullopt);
}

TEST_F(JsonRecordTest, NonIntrusiveRecordsConvertTheSameWay) {
    const Json json = ToJson(PlainRecord{"crate", 4});
    EXPECT_EQ(ToCompactText(json), R"({"name":"crate","count":4})");
    std::optional<PlainRecord> back = FromJson<PlainRecord>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "crate");
    EXPECT_EQ(back->count, 4);
}

// A value that is not a record at all gives no record.
TEST_F(JsonRecordTest, AValueThatIsNotARecordIsLoggedAndGivesNone) {
    // An array, null and a number stand for documents of the wrong kind. Unlike one bad member,
    // this leaves nothing to read, so there is no record at all.
    for (const char* text : {"[1, 2]", "null", "7"}) {
        SCOPED_TRACE(text);
        log.Clear();
        // The second argument is a label for the messages, so that a log entry tells which record
        // was being read.
        EXPECT_EQ(FromJson<SpotRecord>(ParseJson(text).value, "spot record"), std::nullopt);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_NE(log.Entries().back().message.find("spot record"), std::string::npos);
        EXPECT_NE(log.Entries().back().message.find("must be a JSON object"), std::string::npos);
    }
}

// One bad member costs only itself: it keeps its initial value, every other member is read, and
// the message names the member's place and the value found.
struct MemberCase {
    const char* name;
    const char* json;
    // Members the function does not touch are expected to have their defaults, so a case lists
    // just what was read or adjusted.
    std::function<void(SpotRecord&)> expect;  // applied to a default record: what was read
    LogLevel level;
    const char* mentioned;  // part of the message
};

// GoogleTest uses this to print the parameter, so a failure shows the case's name instead of raw
// bytes.
void PrintTo(const MemberCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class JsonRecordMemberTest : public JsonRecordTest, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(JsonRecordMemberTest, KeepsEveryOtherMember) {
    const MemberCase& c = GetParam();
    int problems = 0;
    const std::optional<SpotRecord> record = FromJson<SpotRecord>(ParseJson(c.json).value, "spot record", &problems);
    ASSERT_TRUE(record);
    SpotRecord expected;
    c.expect(expected);
    EXPECT_EQ(*record, expected);
    // The count goes up for warnings as well as errors: an unknown member or a clamped number is
    // one problem, like a wrong type.
    EXPECT_EQ(problems, 1);
    // Entries of all levels are counted, so a second message about the same value would fail here.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, c.level);
    // The message starts with the label, followed by the path to the value, such as "spot record:
    // /where/x".
    EXPECT_NE(log.Entries()[0].message.find(std::string("spot record: ") + c.mentioned), std::string::npos)
        << log.Entries()[0].message;
}

// Values of the wrong type are errors and fall back to the default; numbers that can be adapted
// and unknown members are warnings. 2147483648 is one above the int range and reads as 2147483647,
// while -2.75 is cut towards zero to -2. A bad array element becomes 0 so that later ones keep
// their index: [1, "x", 3] reads as {1, 0, 3}. A bad map entry has no place to hold and is left
// out. In the nested case, where.x stays 3 while y becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonRecordMemberTest,
    ::testing::Values(
        MemberCase{"WrongType", R"({"id": "dock", "paid": "ten", "unlocked": false})",
                   [](SpotRecord& r) { r.id = "dock", r.unlocked = false; }, LogLevel::Error,
                   "/paid \"ten\" (type must be number, but is string); it reads as its default"},
        MemberCase{"WrongNestedType", R"({"where": {"x": "far", "y": 1}, "paid": 2})",
                   [](SpotRecord& r) { r.where.y = 1, r.paid = 2; }, LogLevel::Error, "/where/x \"far\""},
        MemberCase{"NestedNotAnObject", R"({"where": 5, "paid": 2})", [](SpotRecord& r) { r.paid = 2; },
                   LogLevel::Error, "/where 5 (Position must be a JSON object, but is number)"},
        MemberCase{"NumberForABool", R"({"unlocked": 1, "paid": 2})", [](SpotRecord& r) { r.paid = 2; },
                   LogLevel::Error, "/unlocked 1 (type must be boolean, but is number)"},
        MemberCase{"BadElementKeepsItsPlace", R"({"levels": [1, "x", 3]})",
                   [](SpotRecord& r) { r.levels = {1, 0, 3}; }, LogLevel::Error, "/levels/1 \"x\""},
        MemberCase{"BadMapEntryIsLeftOut", R"({"counts": {"cod": 3, "eel": [], "ray": 4}})",
                   [](SpotRecord& r) { r.counts = {{"cod", 3}, {"ray", 4}}; }, LogLevel::Error,
                   "/counts/eel []"},
        MemberCase{"NullForANumber", R"({"paid": null, "id": "a"})", [](SpotRecord& r) { r.id = "a"; },
                   LogLevel::Error, "/paid null"},
        MemberCase{"AboveTheRange", R"({"paid": 2147483648})", [](SpotRecord& r) { r.paid = 2147483647; },
                   LogLevel::Warning,
                   "/paid 2147483648 is out of range (-2147483648 to 2147483647); it reads as 2147483647"},
        MemberCase{"BelowTheRange", R"({"paid": -2147483649})", [](SpotRecord& r) { r.paid = INT32_MIN; },
                   LogLevel::Warning, "/paid -2147483649 is out of range"},
        MemberCase{"HugeFloat", R"({"paid": 1e30})", [](SpotRecord& r) { r.paid = 2147483647; },
                   LogLevel::Warning, "/paid 1e+30 is out of range"},
        MemberCase{"Fraction", R"({"paid": -2.75})", [](SpotRecord& r) { r.paid = -2; }, LogLevel::Warning,
                   "/paid -2.75 is not a whole number; it reads as -2"},
        MemberCase{"ElementOutOfRange", R"({"levels": [1, 9999999999]})",
                   [](SpotRecord& r) { r.levels = {1, 2147483647}; }, LogLevel::Warning, "/levels/1 9999999999"},
        MemberCase{"UnknownMember", R"({"paid": 3, "retired": "yes"})", [](SpotRecord& r) { r.paid = 3; },
                   LogLevel::Warning, "/retired is not a member of the record"}),
    [](const auto& info) { return info.param.name; });

TEST_F(JsonRecordTest, WholeNumbersWrittenAsFloatsReadWithoutAWord) {
    // The count starts at -1, so the 0 expected below shows that the call sets it even when there
    // is nothing to report.
    int problems = -1;
    // 12.0 is stored as a float but has no fraction, so it converts without loss and without a
    // warning.
    EXPECT_EQ(FromJson<SpotRecord>(ParseJson(R"({"paid": 12.0})").value, "spot record", &problems)->paid, 12);
    EXPECT_EQ(problems, 0);
    EXPECT_EQ(FromJson<std::uint8_t>(Json(300), "byte"), 255) << "every integer type has its own range";
    // The lower end of an unsigned type is 0, so -1 is clamped to 0 and does not wrap round to a
    // huge number.
    EXPECT_EQ(FromJson<unsigned>(Json(-1), "count"), 0u);
    // The two warnings come from 300 and -1, which leaves none for 12.0.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

// --- parsing --------------------------------------------------------------------------------------

TEST(JsonParseTest, BuildsTheSameDocumentAsTheLibrary) {
    const std::string text = R"({"z": 1, "a": [true, null, -3, 18446744073709551615, 2.5e-3, "t\u00e4\n"],
        "m": {"y": {}, "x": [], "w": {"k": 0}}, "": "empty key"})";
    const JsonParseResult parsed = ParseJson(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const Json expected = Json::parse(text);
    EXPECT_EQ(parsed.value, expected);
    // Values compare equal across number kinds, so 1 and 1.0 would pass the check above. Their
    // texts differ, which makes this the check for kind as well as order.
    EXPECT_EQ(ToIndentedText(parsed.value), ToIndentedText(expected)) << "same order, same number kinds";
}

TEST(JsonParseTest, AKeyGivenTwiceInOneObjectIsAnError) {
    // The 40 members k0 to k39 end in a comma, so the text stays open and each use adds one last
    // member and the closing brace.
    std::string many = "{";
    for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    // The messages name the object that holds the repeated key by its path, with array elements
    // given by index: /gameData/r/0 is the first element of r.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {R"({"a": 1, "b": 2, "a": 3})", "duplicate key \"a\" in the object at the top"},
        {R"({"gameData": {"r": [{"money": 1, "money": 2}]}})", "duplicate key \"money\" in the object at /gameData/r/0"},
        {many + "\"k33\": 0}", "duplicate key \"k33\""},  // past the small-object scan
    };
    for (const auto& c : cases) {
        const JsonParseResult result = ParseJson(c.text);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.value.is_discarded());
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    }
    // The same 40 members with a new last key are accepted, so it is the repeated key that fails
    // above and not the size of the object.
    EXPECT_TRUE(ParseJson(many + "\"last\": 0}").ok());
    EXPECT_TRUE(ParseJson(R"({"a": {"a": {"a": 1}}, "b": {"a": 2}})").ok()) << "the same key in different objects";
}

TEST(JsonParseTest, NestingIsLimited) {
    // This builds matching brackets, so a depth of 3 gives "[[[]]]".
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed. The object around the same array below adds one level and
    // goes over it.
    EXPECT_TRUE(ParseJson(nested(JsonMaxDepth)).ok());
    const JsonParseResult deeper = ParseJson("{\"deep\": " + nested(JsonMaxDepth) + "}");
    EXPECT_FALSE(deeper.ok());
    EXPECT_NE(deeper.error.find("nested deeper than 256 levels"), std::string::npos) << deeper.error;
    const JsonParseResult deepest = ParseJson("{\"deep\": " + nested(60000) + "}");  // never recursed into
    EXPECT_FALSE(deepest.ok());
    EXPECT_TRUE(deepest.value.is_discarded());
}

TEST(JsonParseTest, NumbersBeyondADoubleAreAnError) {
    // The largest double is about 1.8e308, so 1e999 has no finite value. The parse fails here,
    // unlike 1e30, which is a valid number and is only clamped when it is read into an int.
    const JsonParseResult result = ParseJson(R"({"x": 1e999})");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("number overflow"), std::string::npos) << result.error;
}

// --- member texts -----------------------------------------------------------------------------

TEST(JsonMemberTextTest, IsTheTopLevelMemberAsTheIndentedTextWritesIt) {
    Json doc = Json::object();
    // The key holds a quote and a non-ASCII letter, so keys have to be escaped just as the full
    // text does it. The nested values check that the inner lines are indented from the member's
    // own level.
    doc["q\"uote\u00e4"] = {{"list", {1, 2.5, "x\n"}}, {"empty", Json::object()}, {"none", nullptr}};
    doc["flat"] = 3;
    const std::string whole = ToIndentedText(doc);
    // The whole text is put together again from its members, so a member text brings its own
    // indentation but no comma and no line feed at the end. That lets a caller join members itself
    // and get the same bytes.
    EXPECT_EQ("{\n" + IndentedMemberText(doc.begin().key(), doc.begin().value()) + ",\n" +
                  IndentedMemberText("flat", doc["flat"]) + "\n}",
              whole);
}

TEST(JsonMemberTextTest, AppendingMovesDeeplyNestedValues) {
    Json deep = Json::array();
    Json* innermost = &deep;
    // Each round adds an empty array inside the last one and steps into it. The pointer stays
    // valid because an array is not changed again once the next one is inside it.
    for (int level = 0; level < 60000; ++level) innermost = &innermost->emplace_back(Json::array());
    Json doc = Json::object();
    // The value is handed over by move. Copying it would recurse once per level, and 60000 levels
    // could exhaust the stack.
    AppendMember(doc.get_ref<Json::object_t&>(), "deep", std::move(deep));
    // These appends make the object grow while it holds the deep value, so growing must not copy
    // that value either.
    for (int i = 0; i < 100; ++i) AppendMember(doc.get_ref<Json::object_t&>(), "k" + std::to_string(i), i);
    // The deep member and k0 to k99 make 101.
    EXPECT_EQ(doc.size(), 101u);
    EXPECT_EQ(doc["k99"], 99);
}

}  // namespace
}  // namespace seaside
