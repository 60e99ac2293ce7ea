// OrderedMap: first-insertion order, stable references, copies with their own index, JSON in order.
#include "game/persistence/records/ordered_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace seaside {
namespace {

// Checks a string-keyed map that iterates in order of first insertion while lookups go by key. The
// tests change a map, list its keys through Keys, which relies on plain iteration, and compare
// them with a literal list. The JSON tests apply the same idea to converted maps, where the order
// of the text has to follow the order of the entries and the other way round.
template <class V>
std::vector<std::string> Keys(const OrderedMap<V>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

using Keys_ = std::vector<std::string>;

TEST(OrderedMap, KeepsTheOrderOfFirstInsertion) {
    OrderedMap<int> map;
    map["zeta"] = 1;
    map["alpha"] = 2;
    map["mid"] = 3;
    map["zeta"] = 10;  // a key set again keeps its place
    EXPECT_EQ(Keys(map), (Keys_{"zeta", "alpha", "mid"}));
    EXPECT_EQ(map.at("zeta"), 10);

    // erase returns the number of entries removed, so repeating it for a key that is gone gives 0
    // and is no error.
    EXPECT_EQ(map.erase("alpha"), 1u);
    EXPECT_EQ(map.erase("alpha"), 0u);
    map["alpha"] = 4;  // erased and added again: now at the end
    EXPECT_EQ(Keys(map), (Keys_{"zeta", "mid", "alpha"}));
    EXPECT_EQ(map.size(), 3u);
}

TEST(OrderedMap, LookupsFindOnlyPresentKeysWithoutAddingThem) {
    OrderedMap<int> map{{"a", 1}};
    EXPECT_TRUE(map.contains("a"));
    EXPECT_FALSE(map.contains("b"));
    EXPECT_EQ(map.find("b"), map.end());
    ASSERT_NE(map.find("a"), map.end());
    EXPECT_EQ(map.find("a")->second, 1);
    EXPECT_THROW(map.at("b"), std::out_of_range);
    // Still 1 after contains, find and at were asked for the absent b; the operator[] call below
    // is what adds it, with value 0.
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map["b"], 0) << "operator[] adds a default value";
    EXPECT_EQ(map.size(), 2u);
}

TEST(OrderedMap, ReferencesSurviveLaterInsertionsAndErasures) {
    OrderedMap<OrderedMap<int>> groups;
    OrderedMap<int>& first = groups["first"];
    // A hundred insertions give the map ample occasion to grow, and the erase removes an unrelated
    // entry; the later write through first must still reach the stored group.
    for (int i = 0; i < 100; ++i) groups["g" + std::to_string(i)]["x"] = i;
    groups.erase("g5");
    first["level"] = 3;
    EXPECT_EQ(groups.at("first").at("level"), 3);
}

TEST(OrderedMap, CopiesAndMovesKeepWorkingLookups) {
    OrderedMap<int> original{{"a", 1}, {"b", 2}};
    OrderedMap<int> copy = original;
    copy["a"] = 100;
    copy.erase("b");
    EXPECT_EQ(original.at("a"), 1);
    EXPECT_TRUE(original.contains("b"));
    EXPECT_EQ(copy.at("a"), 100);

    OrderedMap<int> assigned;
    // The target starts non-empty, so the assignment has to drop old from lookups as well as bring
    // in the new entries.
    assigned["old"] = 5;
    assigned = original;
    original.clear();  // the copy's index must not point into the source
    EXPECT_FALSE(assigned.contains("old"));
    EXPECT_EQ(assigned.at("b"), 2);

    OrderedMap<int> moved = std::move(assigned);
    EXPECT_EQ(moved.at("a"), 1);
    // An insertion after the move checks that the new map still takes entries, with c placed
    // behind the moved a and b.
    moved["c"] = 3;
    EXPECT_EQ(Keys(moved), (Keys_{"a", "b", "c"}));
}

TEST(OrderedMap, ConvertsToAndFromAJsonObjectInOrder) {
    OrderedMap<OrderedMap<int>> map;
    map["boat"]["speed"] = 2;
    map["boat"]["capacity"] = 1;
    map["gun"];
    const Json json = map;
    EXPECT_EQ(json.dump(), R"({"boat":{"speed":2,"capacity":1},"gun":{}})");

    // Keys stand in reverse alphabetical order at both levels, so sorting during parsing or
    // conversion would be noticed.
    const auto back = FromJson<OrderedMap<OrderedMap<int>>>(Json::parse(R"({"z":{"b":1,"a":2},"y":{}})"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(Keys(*back), (Keys_{"z", "y"}));
    EXPECT_EQ(Keys(back->at("z")), (Keys_{"b", "a"}));
}

TEST(OrderedMap, AnEntryOfTheWrongTypeIsLeftOutAndNamed) {
    LogCapture log;
    Log::SetConsoleEnabled(false);
    const auto read = FromJson<OrderedMap<int>>(Json::parse(R"({"ok":1,"bad":"x","last":3})"), "resources");
    ASSERT_TRUE(read);
    // bad is skipped without a default in its place, so a reader finds no such key rather than a
    // misleading 0.
    EXPECT_EQ(*read, (OrderedMap<int>{{"ok", 1}, {"last", 3}}));
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Entries()[0].message.find("resources: /bad \"x\""), std::string::npos) << log.Entries()[0].message;
    EXPECT_EQ(FromJson<OrderedMap<int>>(Json::parse("[1, 2]"), "resources"), std::nullopt);
}

}  // namespace
}  // namespace seaside
