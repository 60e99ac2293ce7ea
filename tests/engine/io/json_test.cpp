// JSON: parse errors come back as values, the two text layouts are exact, records map by member name.
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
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
    EXPECT_TRUE(result.value.is_discarded());
    EXPECT_NE(result.error.find(c.where), std::string::npos) << result.error;
    EXPECT_LE(result.position, c.text.size() + 1);
}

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
    Json doc = Json::object();
    doc["name"] = "boat";
    doc["speed"] = 2.5;
    doc["levels"] = {1, 2};
    doc["owner"] = {{"id", "p1"}, {"active", true}, {"tags", Json::array()}};
    doc["extra"] = Json::object();
    doc["note"] = nullptr;
    doc["label"] = "Fisch \xc3\xa4";  // UTF-8 stays as it is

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
    EXPECT_EQ(ParseJson(ToIndentedText(doc)).value, doc);
}

TEST(JsonTextTest, InvalidUtf8IsReplacedInsteadOfFailing) {
    EXPECT_EQ(ToCompactText(Json("a\xff")), "\"a\xef\xbf\xbd\"");
}

// --- records ---------------------------------------------------------------------------------

struct Position {
    int x = 0;
    int y = 0;
    bool operator==(const Position&) const = default;
    SEASIDE_JSON_RECORD(Position, x, y)
};

struct SpotRecord {
    std::string id = "spot";
    int paid = 7;
    bool unlocked = true;
    std::vector<int> levels = {1};
    std::map<std::string, int> counts;
    Position where{3, 4};
    std::optional<Position> target;
    float cachedProgress = 0.5f;  // not listed: never written, never read
    bool operator==(const SpotRecord&) const = default;
    SEASIDE_JSON_RECORD(SpotRecord, id, paid, unlocked, levels, counts, where, target)
};

struct PlainRecord {
    std::string name;
    int count = 0;
};
SEASIDE_JSON_RECORD_NON_INTRUSIVE(PlainRecord, name, count)

class JsonRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    LogCapture log;
};

TEST_F(JsonRecordTest, WritesListedMembersInDeclarationOrderAndReadsThemBack) {
    SpotRecord record;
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

    std::optional<SpotRecord> back = FromJson<SpotRecord>(ParseJson(ToIndentedText(json)).value);
    ASSERT_TRUE(back);
    SpotRecord expected = record;
    expected.cachedProgress = 0.5f;  // the ignored member keeps its initial value
    EXPECT_EQ(*back, expected);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(JsonRecordTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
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

struct TypeErrorCase {
    const char* name;
    const char* json;
    const char* mentioned;  // part of the logged message that locates the problem
};

class JsonRecordTypeErrorTest : public JsonRecordTest, public ::testing::WithParamInterface<TypeErrorCase> {};

TEST_P(JsonRecordTypeErrorTest, LogsTheProblemAndReturnsNone) {
    const TypeErrorCase& c = GetParam();
    EXPECT_EQ(FromJson<SpotRecord>(ParseJson(c.json).value, "spot record"), std::nullopt);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& message = log.Entries().back().message;
    EXPECT_NE(message.find("spot record"), std::string::npos) << message;
    EXPECT_NE(message.find(c.mentioned), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, JsonRecordTypeErrorTest,
    ::testing::Values(TypeErrorCase{"WrongMemberType", R"({"paid": "ten"})", "/paid: type must be number"},
                      TypeErrorCase{"WrongNestedType", R"({"where": {"x": "far"}})",
                                    "/where/x: type must be number"},
                      TypeErrorCase{"NestedNotAnObject", R"({"where": 5})", "/where: "},
                      TypeErrorCase{"WrongElement", R"({"levels": [1, "x"]})", "/levels: "},
                      TypeErrorCase{"Array", "[1, 2]", "must be a JSON object, but is array"},
                      TypeErrorCase{"Null", "null", "must be a JSON object, but is null"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace seaside
