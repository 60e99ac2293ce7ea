// Writing a record into a JSON tree that holds an earlier version of it: the tree ends exactly as
// the record's own conversion (types, member order, text), whatever it held before, and the result
// says whether anything changed.
#include "engine/io/json_in_place.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"

namespace seaside {
namespace {

struct Run {
    std::string kind;
    int count = 0;
    SEASIDE_JSON_RECORD(Run, kind, count)
};

// Each case starts from these defaults, in the record as well as in HeldShelf: one run of 3
// mackerel, one price of 10 and no value in top. Where a case alters neither side, the two trees
// are equal from the start.
struct Shelf {
    std::string name = "shelf";
    double weight = 1.5;
    std::vector<Run> runs = {{"mackerel", 3}};
    std::map<std::string, int> prices = {{"mackerel", 10}};
    std::optional<Run> top;
    SEASIDE_JSON_RECORD(Shelf, name, weight, runs, prices, top)
};

struct InPlaceCase {
    const char* name;
    std::function<Json()> held;             // what the tree holds before
    std::function<void(Shelf&)> change;     // what becomes of the record
};

// gtest finds this overload by argument-dependent lookup and prints the case name for a failing
// parameter instead of its raw bytes.
void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

Json HeldShelf() { return Json(Shelf{}); }

const InPlaceCase kInPlaceCases[] = {
    {"unchanged", HeldShelf, [](Shelf&) {}},
    {"a count changes", HeldShelf, [](Shelf& s) { s.runs[0].count = 4; }},
    {"a string grows", HeldShelf, [](Shelf& s) { s.name = "the long shelf by the harbour wall"; }},
    {"a run is added", HeldShelf, [](Shelf& s) { s.runs.push_back({"cod", 1}); }},
    {"every run goes", HeldShelf, [](Shelf& s) { s.runs.clear(); }},
    {"a map key is added", HeldShelf, [](Shelf& s) { s.prices["cod"] = 12; }},
    {"a map key is renamed", HeldShelf, [](Shelf& s) { s.prices = {{"cod", 10}}; }},
    {"an optional gets a value", HeldShelf, [](Shelf& s) { s.top = Run{"cod", 2}; }},
    {"a whole float becomes negative zero", HeldShelf, [](Shelf& s) { s.weight = -0.0; }},
    {"held as null", [] { return Json(); }, [](Shelf&) {}},
    {"held as an array", [] { return Json::array({1, 2}); }, [](Shelf&) {}},
    {"held with an extra member",
     [] {
         // The record has no such member, so the key must be gone after the write.
         Json j = HeldShelf();
         j["old"] = true;
         return j;
     },
     [](Shelf&) {}},
    {"held with members in another order",
     [] {
         Json j = Json::object();
         const Json fresh = HeldShelf();
         // Members go in from last to first, so keys and values equal those of a fresh shelf and
         // only the order can differ.
         for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) j[it.key()] = it.value();
         return j;
     },
     [](Shelf&) {}},
    {"held with an integer where the record has a float",
     [] {
         // 2 and 2.0 are the same number, so the stored type is all that differs from the record.
         Json j = HeldShelf();
         j["weight"] = 2;
         return j;
     },
     [](Shelf& s) { s.weight = 2.0; }},
    {"held with a float where the record has an integer",
     [] {
         Json j = HeldShelf();
         // The reverse: the record's count is the integer 3, and the tree must not keep 3.0.
         j["runs"][0]["count"] = 3.0;
         return j;
     },
     [](Shelf&) {}},
    {"held with a string where the record has a number",
     [] {
         Json j = HeldShelf();
         j["prices"]["mackerel"] = "10";
         return j;
     },
     [](Shelf&) {}},
};

class JsonInPlaceTest : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(JsonInPlaceTest, EndsAsTheRecordsOwnConversionAndTellsWhetherItChanged) {
    Json held = GetParam().held();
    // Copied first, since WriteJsonInPlace alters held and its result is judged against what was
    // there before.
    const Json before = held;
    Shelf record;
    GetParam().change(record);
    const Json expected(record);

    const bool changed = WriteJsonInPlace(held, record);

    EXPECT_TRUE(SameJsonValue(held, expected)) << held.dump() << "\nexpected " << expected.dump();
    EXPECT_EQ(ToIndentedText(held), ToIndentedText(expected));
    // A count going from 3 to 4 must give true, the unchanged case false.
    EXPECT_EQ(changed, !SameJsonValue(before, expected));
}

// The case names hold spaces, which gtest does not accept in test names, so the cases are numbered
// from 0 and PrintTo tells which one failed.
INSTANTIATE_TEST_SUITE_P(Transitions, JsonInPlaceTest, ::testing::ValuesIn(kInPlaceCases));

TEST(JsonInPlaceValueTest, AJsonValueIsWrittenIntoTheHeldTree) {
    Json held = {{"dock", {{"unlocked", false}}}, {"list", {1, 2, 3}}};
    const Json next = {{"dock", {{"unlocked", true}}}, {"list", {1, 2}}};
    EXPECT_TRUE(WriteJsonInPlace(held, next));
    EXPECT_TRUE(SameJsonValue(held, next));
    // The tree already equals next here, so a second write must report no change.
    EXPECT_FALSE(WriteJsonInPlace(held, next));
}

TEST(JsonMemberTextInPlaceTest, ReplacesWhatTheStringHeld) {
    const Json value = {{"a", {1, "x"}}, {"b", Json::object()}};
    std::string text = "left over from before, longer than the member's own lines";
    // Any remainder of the old text would break the comparison with the freshly made string.
    WriteIndentedMemberText(text, "member with a key long enough to leave the short-string buffer", value);
    EXPECT_EQ(text, IndentedMemberText("member with a key long enough to leave the short-string buffer", value));
}

}  // namespace
}  // namespace seaside
