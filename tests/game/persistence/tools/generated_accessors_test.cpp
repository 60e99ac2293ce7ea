// The accessor halves that the record generator writes for the sample schemas (records/ beside this
// file) are compiled into this test: every shape of field a schema may give (arrays, arrays of
// arrays, arrays and lists of records, maps of arrays, value records) gets accessors that build and
// reach the field.
#include <gtest/gtest.h>

#include <type_traits>

#include "game/persistence/tools/samples/generator_sample_shelf.h"

namespace seaside {
namespace {

using Slot = GeneratorSampleSlot;
using Shelf = GeneratorSampleShelf;

// The read accessors of reference fields hand out the field itself, mutable and const.
static_assert(std::is_same_v<decltype(std::declval<Shelf&>().Values()), std::vector<int>&>);
static_assert(std::is_same_v<decltype(std::declval<const Shelf&>().Values()), const std::vector<int>&>);
static_assert(std::is_same_v<decltype(std::declval<Shelf&>().Grid()), std::vector<std::vector<float>>&>);
static_assert(std::is_same_v<decltype(std::declval<Shelf&>().Slots()), std::vector<Slot>&>);
static_assert(std::is_same_v<decltype(std::declval<Shelf&>().GeneratorSampleSlot()), std::vector<Slot>&>);
static_assert(std::is_same_v<decltype(std::declval<Shelf&>().Archive()), std::list<Slot>&>);
static_assert(std::is_same_v<decltype(std::declval<Shelf&>().ByName()), OrderedMap<std::vector<int>>&>);
static_assert(std::is_same_v<decltype(std::declval<Shelf&>().Shelves()),
                             std::vector<std::map<std::string, std::vector<Slot>>>&>);
// Value fields are read by value.
static_assert(std::is_same_v<decltype(std::declval<const Shelf&>().Main()), Slot>);
static_assert(std::is_same_v<decltype(std::declval<const Shelf&>().Level()), int>);

template <class T>
concept HasPublicSetLevel = requires(T t) { t.SetLevel(1); };
template <class T>
concept HasSetNames = requires(T t) { t.SetNames({}); };
static_assert(!HasPublicSetLevel<Shelf>, "a private setter stays private");
static_assert(!HasSetNames<Shelf>, "a reference field never gets a setter");

TEST(GeneratedAccessors, ArraysAndListsOfRecordsReachTheirFields) {
    Shelf shelf;
    shelf.Values().push_back(3);
    shelf.Grid().push_back({1.5f, 2.5f});
    shelf.Names().push_back("north");
    shelf.Slots().emplace_back(2, "hooks");
    shelf.GeneratorSampleSlot().emplace_back(4, "nets");
    shelf.History().emplace_back(5, "bait");
    shelf.Archive().emplace_back(6, "lines");
    shelf.ByName()["crates"].push_back(7);
    shelf.Shelves().push_back({{"left", {Slot(8, "buoys")}}});

    const Shelf& view = shelf;
    EXPECT_EQ(view.Values(), std::vector<int>{3});
    EXPECT_EQ(view.Grid().at(0).at(1), 2.5f);
    EXPECT_EQ(view.Names().at(0), "north");
    EXPECT_EQ(view.Slots().at(0).Label(), "hooks");
    EXPECT_EQ(view.GeneratorSampleSlot().at(0).Count(), 4);
    EXPECT_EQ(view.History().at(0), Slot(5, "bait"));
    EXPECT_EQ(view.Archive().front().Count(), 6);
    EXPECT_EQ(view.ByName().at("crates"), std::vector<int>{7});
    EXPECT_EQ(view.Shelves().at(0).at("left").at(0).Label(), "buoys");

    shelf.Slots().at(0).SetCount(9);
    EXPECT_EQ(view.Slots().at(0).Count(), 9) << "a value record inside a list is set in place";
}

TEST(GeneratedAccessors, ObservableSettersRaiseOncePerChange) {
    Shelf shelf;
    std::vector<int> levels;
    std::vector<Slot> mains;
    shelf.OnLevelChanged.Subscribe(SubscriptionKey::Of(&levels), [&](int level) { levels.push_back(level); });
    shelf.OnMainChanged.Subscribe(SubscriptionKey::Of(&mains), [&](Slot slot) { mains.push_back(slot); });

    shelf.Promote(2);
    shelf.Promote(2);
    shelf.Replace(Slot(1, "rod"));
    shelf.Replace(Slot(1, "rod"));

    EXPECT_EQ(shelf.Level(), 2);
    EXPECT_EQ(levels, std::vector<int>{2}) << "an equal value is ignored";
    EXPECT_EQ(shelf.Main(), Slot(1, "rod"));
    EXPECT_EQ(mains, std::vector<Slot>{Slot(1, "rod")});
}

}  // namespace
}  // namespace seaside
