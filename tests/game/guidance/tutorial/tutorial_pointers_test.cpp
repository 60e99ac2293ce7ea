// Where the tutorial pointers stand and look.
#include <gtest/gtest.h>

#include "tutorial_test_world.h"

namespace seaside::test {
namespace {

using TutorialPointerTest = TutorialWorldTest;

// The two distances form a hysteresis: the view turns close below 5 and far again only above 5, so
// at exactly 5 it keeps whatever it had. That is why 5 appears twice with different results.
TEST_F(TutorialPointerTest, ArrowSwitchesToTheCloseViewBelowTheCloseDistanceAndBackOnlyBeyondIt) {
    TutorialManager& manager = Build({{{"A"}}});
    manager.BeginNextStep();
    const Vector3 target = targets["A"]->Position();
    struct Case {
        float distance;
        bool close;
    };
    // The order of the cases matters, since each starts from the view the previous one left: 5
    // after 6 stays far, but 5 after 4.9 stays close.
    for (const Case& c : {Case{6, false}, Case{5, false}, Case{4.9f, true}, Case{5, true}, Case{5.1f, false}}) {
        player->SetPosition(target - Vector3(c.distance, 0, 0));
        Step();
        EXPECT_EQ(arrow->IsClose(), c.close) << "at " << c.distance;
    }
}

TEST_F(TutorialPointerTest, ArrowSettlesNearThePlayerInTheFarViewAndAboveTheTargetInTheCloseView) {
    TutorialManager& manager = Build({{{"A"}}});
    manager.BeginNextStep();
    const Vector3 target = targets["A"]->Position();
    player->SetPosition(target - Vector3(20, 0, 0));
    // Thirty frames give the arrow time to settle within the tolerance. With the target at x = 10
    // the player stands at x = -10, so the arrow should rest at (-7, 2, 0), pointing level along
    // x.
    Step(30);
    const Vector3 far = player->Position() + Vector3(3, 2, 0);
    EXPECT_LT(glm::distance(arrow->GetTransform().Position(), far), 1e-3f);
    EXPECT_LT(glm::distance(arrow->GetTransform().Forward(), Vector3(1, 0, 0)), 1e-3f);

    // At distance 2 the close view applies, so the arrow hangs at (10, 3, 0) and points straight
    // down.
    player->SetPosition(target - Vector3(2, 0, 0));
    Step(30);
    EXPECT_LT(glm::distance(arrow->GetTransform().Position(), target + Vector3(0, 3, 0)), 1e-3f);
    EXPECT_LT(glm::distance(arrow->GetTransform().Forward(), Vector3(0, -1, 0)), 1e-3f);
}

TEST_F(TutorialPointerTest, PointerModelsAreShownExactlyWhileTheyHaveATarget) {
    TutorialManager& manager = Build({{{"A", "button:B"}}});
    Transform* arrowModel = arrow->AnimatedPointer();
    Transform* uiModel = uiPointer->AnimatedPointer();
    EXPECT_FALSE(arrowModel->GetGameObject().ActiveSelf());
    manager.BeginNextStep();
    EXPECT_TRUE(arrowModel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(arrow->BobTween().IsPlaying());
    Enter("A");
    EXPECT_FALSE(arrowModel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(arrow->BobTween().IsPlaying());
    EXPECT_TRUE(uiModel->GetGameObject().ActiveSelf());
    // Visibility changes inside the calls above, but the position is checked only after a frame.
    // The button is the second target built, so it stands at x = 20.
    Step();
    const Vector3 control = targets["button:B"]->Position();
    EXPECT_LT(glm::distance(uiPointer->GetTransform().Position(), control), 1e-4f) << "no offset authored";
}

}  // namespace
}  // namespace seaside::test
