// Money: the picker's one balance change and "+" text, piles handed over by walking onto them (one
// hand-over at a time), the absorber's refusal of nothing, and piles kept across restarts.
#include <gtest/gtest.h>

#include "game/carry/animated_pooled_object_absorber.h"
#include "game/carry/money_object_picker.h"
#include "game/carry/money_stack_save_handler.h"
#include "game/persistence/save_test_world.h"
#include "tests/game/carry/carry_test_world.h"

namespace seaside {

// Checks how banknotes turn into balance, both handed straight to a picker and collected by
// walking onto a pile, and that an absorber logs an error when given nothing. The class here only
// makes the absorber template concrete so that it can be added to an object. The fixture holds the
// balance, which starts at 100, and a banknote pool that has to exist before any note is made.
// Pile tests put picker and pile at the origin, then step time through the overlap and the shrink.
class CarryNoteAbsorber : public AnimatedPooledObjectAbsorber<MoneyObject> {
    SEASIDE_TYPE(CarryNoteAbsorber, AnimatedPooledObjectAbsorber<MoneyObject>)
};
SEASIDE_REGISTER(CarryNoteAbsorber) {}

namespace {

class MoneyTest : public test::CarryWorldTest {
protected:
    void SetUp() override {
        CarryWorldTest::SetUp();
        CreateMoneyPool();
        _money.SetAmount(100);
    }

    // A player at `at` with a money picker and a small collider.
    MoneyObjectPicker* CreatePicker(const Vector3& at) {
        GameObject* player = GameObject::Create("Player");
        player->GetTransform().SetPosition(at);
        player->AddComponent<SphereCollider>()->SetRadius(0.3f);
        auto* picker = player->AddComponent<MoneyObjectPicker>();
        picker->SetMoneyResource(&_money);
        picker->SetPickupEffectId("cash");
        picker->Awake();  // the effect lookup reads the id set after creation
        return picker;
    }
    // A pile with a trigger volume a player can walk onto.
    CollectableMoneyStack* CreatePile(bool autoPickOnStay) {
        // The stack comes back inactive, so the trigger and the link to the collectable are in
        // place before activation brings the pile to life.
        MoneyStack* pile = CreateStack<MoneyStack>("Pile");
        pile->GetGameObject().AddComponent<BoxCollider>()->SetIsTrigger(true);
        auto* collectable = pile->GetGameObject().AddComponent<CollectableMoneyStack>();
        collectable->SetStack(pile, autoPickOnStay);
        pile->GetGameObject().SetActive(true);
        return collectable;
    }
    // Records each new balance, not the difference. Called after SetUp has set the 100, so that
    // first amount is not in the list.
    void BalanceChanges() {
        _money.AmountChanged.Subscribe(SubscriptionKey::Of(&_changes), [this](int amount) { _changes.push_back(amount); });
    }

    Resource _money;
    std::vector<int> _changes;
};

TEST_F(MoneyTest, APickedPileIsOneBalanceChangeOfItsSumWithOnePlusText) {
    MoneyObjectPicker* picker = CreatePicker({5, 0, 0});
    BalanceChanges();
    picker->Pickup({Note(10), Note(10), Note(25)});
    // 100 + (10 + 10 + 25) = 145, in one entry; a change per banknote would have given three.
    EXPECT_EQ(_changes, std::vector<int>{145});
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].id, "cash");
    EXPECT_EQ(effects[0].text, "+45");
    EXPECT_EQ(statistics.MoneyCollected(), 45);
    EXPECT_EQ(MoneyObjectPool::GetPool()->CountInactive(), 3) << "the banknotes went back";

    // An empty pick-up must leave no trace: the sizes stay at the 1 left by the first pick-up, and
    // the event does not fire.
    int picked = 0;
    picker->OnObjectsPicked.Subscribe(SubscriptionKey::Of(this), [&](const auto&) { ++picked; });
    picker->Pickup({});
    EXPECT_EQ(_changes.size(), 1u);
    EXPECT_EQ(effects.size(), 1u);
    EXPECT_EQ(picked, 0);
}

TEST_F(MoneyTest, WalkingOntoAPileShrinksItAndHandsEveryBanknoteToThePicker) {
    CollectableMoneyStack* pile = CreatePile(false);
    auto* stack = pile->GetComponent<MoneyStack>();
    stack->InitializeWithObjects({Note(5), Note(5), Note(5)});
    MoneyObjectPicker* picker = CreatePicker({0, 0, 0});
    BalanceChanges();
    Step(1, 0.02f);
    EXPECT_EQ(pile->CurrentPicker(), picker);
    EXPECT_LT(pile->GetTransform().LocalScale().x, 1.0f);
    // Long enough for the shrink to finish. The banknotes are paid in only then, 100 + 3 * 5 =
    // 115, and the emptied pile is back at full scale for its next use.
    StepSeconds(0.6f);
    EXPECT_EQ(_changes, std::vector<int>{115});
    EXPECT_EQ(stack->ObjectCount(), 0);
    EXPECT_EQ(pile->GetTransform().LocalScale(), Vector3(1.0f));
}

TEST_F(MoneyTest, LandingsWhileAPickerStaysAreHandedOverOneShrinkAtATime) {
    CollectableMoneyStack* pile = CreatePile(true);
    auto* stack = pile->GetComponent<MoneyStack>();
    auto& settings = stack->ReceiveAnimationSettings();
    // Flights of 0.05 s end within the 0.1 s stepped after each throw, so a note has landed before
    // the next one leaves.
    settings.duration = 0.05f;
    settings.rotationDuration = 0.05f;
    CreatePicker({0, 0, 0});
    Step(1, 0.02f);  // remembered; the empty pile hands over nothing
    StepSeconds(0.6f);
    int handOvers = 0;
    stack->OnGiveObjects.Subscribe(SubscriptionKey::Of(this), [&](const auto&) { ++handOvers; });
    // Throws start at about 0, 0.1, 0.2 and 0.3 s, and the last lands near 0.35 s. A shrink begun
    // by the first landing runs until about 0.55 s, so the later notes join that hand-over instead
    // of starting their own: one event, and 100 + 4 * 1 = 104.
    for (int i = 0; i < 4; ++i) {  // four landings inside one shrink of 0.5 s
        MoneyObject* note = Note(1);
        note->GetTransform().SetPosition({0, 2, 0});
        stack->ReceiveObject(note);
        Step(6);
    }
    StepSeconds(1.5f);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(_money.Amount(), 104);
    EXPECT_EQ(stack->ObjectCount(), 0);
}

TEST_F(MoneyTest, AnAbsorberRefusesNothingWithTheMessage) {
    GameObject* spot = GameObject::Create("Spot");
    auto* absorber = spot->AddComponent<CarryNoteAbsorber>();
    LogCapture log;
    absorber->ReceiveObject(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Received object is null in object absorber Spot"));
}

}  // namespace
}  // namespace seaside
