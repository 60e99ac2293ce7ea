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
    static MoneyStack* Launch(int startingAmount) {
        CreatePersistence();
        MoneyStack* pile = nullptr;
        SceneManager::CreateScene("gameplay", [&](Scene&) {
            test::CreateMoneyPool(10);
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

}  // namespace
}  // namespace seaside
