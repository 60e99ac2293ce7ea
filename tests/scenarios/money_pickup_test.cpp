// The money loop's first half on the real level, played through the joystick: the player walks onto
// the cash desk's pile, the pile's banknotes fly to the player and the balance grows by their sum.
#include <gtest/gtest.h>

#include "game/carry/money_ledger.h"
#include "game/carry/money_stacks.h"
#include "game/characters/character_level_world.h"
#include "game/economy/resource.h"

namespace seaside {
namespace {

using MoneyPickupTest = test::CharacterLevelTest;

TEST_F(MoneyPickupTest, WalkingOntoThePileHandsItsBanknotesToThePlayerAsOneBalanceChange) {
    auto* money = Content::Load<Resource>("assets/economy/money.json");
    ASSERT_NE(money, nullptr);
    GameObject* pile = SceneManager::ActiveScene()->Find("Level/CashDeskPile");
    ASSERT_NE(pile, nullptr);
    auto* stack = pile->GetComponent<MoneyStack>();
    ASSERT_NE(stack, nullptr);
    int pileValue = 0;
    for (int i = 0; i < stack->ObjectCount(); ++i) pileValue += stack->ObjectAt(i)->Value();
    ASSERT_GT(pileValue, 0) << "the pile starts with its banknotes";
    const int before = money->Amount();
    int changes = 0;
    money->AmountChanged.Subscribe(SubscriptionKey::Of(&changes), [&](int) { ++changes; });
    MoneyLedger::Reset();

    // From (0, -8) to the pile at (-6, -2): diagonally up and left on the stick, then let go.
    const Vector3 target = pile->GetTransform().Position();
    const Vector3 offset = target - PlayerFeet();
    const Vector2 push = glm::normalize(Vector2{offset.x, offset.z});
    HoldStick(push);
    StepSeconds(glm::length(Vector2{offset.x, offset.z}) / 5.0f);
    ReleaseStick();
    StepSeconds(3.0f);

    EXPECT_NEAR(PlayerFeet().x, target.x, 0.3f);
    EXPECT_NEAR(PlayerFeet().z, target.z, 0.3f);
    EXPECT_EQ(stack->ObjectCount(), 0) << "the pile was handed over";
    EXPECT_EQ(money->Amount(), before + pileValue);
    EXPECT_EQ(changes, 1) << "one balance change for the whole pile";
    EXPECT_EQ(MoneyLedger::Collected(), pileValue);
}

}  // namespace
}  // namespace seaside
