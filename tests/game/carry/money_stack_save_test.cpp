// Money piles across restarts: the saved values come back in their slots, and a pile with a
// starting amount gets it once, not again on every restart.
#include <gtest/gtest.h>

#include "engine/tween/tweening.h"
#include "game/carry/money_stack_save_handler.h"
#include "game/persistence/save_test_world.h"
#include "tests/game/carry/carry_test_world.h"

namespace seaside {
namespace {

class MoneyStackSaveTest : public test::SaveWorldTest {
protected:
    void TearDown() override {
        Tweening::KillAll();
        SaveWorldTest::TearDown();
    }
    // A launch: the save chain, the money pool and the cash desk's pile.
    static MoneyStack* Launch(int startingAmount, int poolMaxSize = 1000) {
        CreatePersistence();
        MoneyStack* pile = nullptr;
        SceneManager::CreateScene("gameplay", [&](Scene&) {
            test::CreateMoneyPool(10, poolMaxSize);
            GameObject* desk = GameObject::Create("CashDeskPile");
            pile = desk->AddComponent<MoneyStack>();
            desk->AddComponent<MoneyStackSaveHandler>()->SetSaveKey("cashDeskMoney");
            if (startingAmount > 0) desk->AddComponent<MoneyObjectStackInitializer>()->SetStartingAmount(startingAmount);
            return true;
        });
        Step();
        return pile;
    }
    static std::vector<int> Values(const MoneyStack& pile) {
        std::vector<int> values;
        for (const Ref<MoneyObject>& note : pile.GetObjectList()) values.push_back(note->Value());
        return values;
    }
};

TEST_F(MoneyStackSaveTest, ASavedPileComesBackInItsSlots) {
    CreatePersistence();
    InternalSaveHandler::Upload("cashDeskMoney", std::vector<int>{5, 7});
    SaveManager::ForceSave();
    InternalSaveHandler::WaitForBackgroundWrite();
    Relaunch();
    MoneyStack* pile = Launch(0);
    EXPECT_EQ(Values(*pile), (std::vector<int>{5, 7}));
    EXPECT_EQ(pile->ObjectAt(1)->GetTransform().LocalPosition(), pile->GetObjectPosition(1));
}

TEST_F(MoneyStackSaveTest, AStartingPileIsGivenOnceAcrossRestarts) {
    MoneyStack* pile = Launch(10);
    EXPECT_EQ(pile->ObjectCount(), 10);
    pile->GetObject();  // someone took a banknote
    SaveManager::ForceSave();
    InternalSaveHandler::WaitForBackgroundWrite();
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        Relaunch();
        pile = Launch(10);
        EXPECT_EQ(pile->ObjectCount(), 9);
        SaveManager::ForceSave();
        InternalSaveHandler::WaitForBackgroundWrite();
    }
}

struct BoundCase {
    const char* name;
    std::vector<int> saved;
    int poolMaxSize;
    std::vector<int> restored;
};

class MoneyPileBoundTest : public MoneyStackSaveTest, public ::testing::WithParamInterface<BoundCase> {};

// The money pool's _maxSize bounds the banknotes a saved pile makes; what lies beyond comes back as
// worth on the top banknote, so the pile is worth what was saved (up to the largest balance).
TEST_P(MoneyPileBoundTest, APileBeyondThePoolsBoundKeepsItsWorthOnFewerBanknotes) {
    const BoundCase& c = GetParam();
    CreatePersistence();
    InternalSaveHandler::Upload("cashDeskMoney", c.saved);
    SaveManager::ForceSave();
    InternalSaveHandler::WaitForBackgroundWrite();
    Relaunch();
    MoneyStack* pile = Launch(0, c.poolMaxSize);
    EXPECT_EQ(Values(*pile), c.restored);
    SaveManager::ForceSave();
    EXPECT_EQ(SaveJson()["cashDeskMoney"], Json(c.restored)) << "the pile is saved as it now is";
}

std::vector<int> Notes(std::size_t count, int value) { return std::vector<int>(count, value); }
std::vector<int> WithTop(std::vector<int> notes, int top) {
    notes.back() = top;
    return notes;
}

INSTANTIATE_TEST_SUITE_P(
    Piles, MoneyPileBoundTest,
    ::testing::Values(BoundCase{"WithinTheBound", {5, 7, 9}, 3, {5, 7, 9}},
                      BoundCase{"BeyondTheBound", {5, 7, 9, 11}, 3, {5, 7, 20}},
                      BoundCase{"NegativeValuesAreWorthNothing", {5, -7, 9, -11}, 3, {5, 0, 9}},
                      BoundCase{"AMillionBanknotes", Notes(1000000, 10), 1000, WithTop(Notes(1000, 10), 10 * 999001)},
                      BoundCase{"WorthBeyondTheLargestBalance", {5, 2147483647, 2147483647}, 2, {5, 2147483647}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
