// The walk animation: the speed parameter follows the controller in the same frame, the walk clip
// raises steps through the step observer, the move intensity as shift intensity, content checks.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "game/characters/character_animation_controller.h"
#include "game/characters/character_controller_destination.h"
#include "game/characters/character_move_intensity_tracker.h"
#include "game/characters/character_step_observer.h"
#include "character_test_world.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

// Walks a player built from code and checks what its animated model makes of it. The direction
// controller's speed reaches the animator through the animation controller, the walk clip raises
// steps through the observer, and the fixture counts those on each side. Tests set direction and
// intensity on the player, run frames, then read the animator or the counts. The content test
// stands apart: it needs no world and validates a small build written to a temporary folder.
class CharacterAnimationTest : public test::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        std::vector<ContentError> errors;
        // Content has to be open before the animator controller is loaded from it further down.
        ASSERT_TRUE(Content::Open(std::string(SEASIDE_TEST_DATA_DIR) + "/content/nav", errors))
            << ContentErrors::Join(errors);
        Floor();
        player = Walker({0, 0, 0});
        // The model is a child that wakes once its references are set, as a loaded scene does.
        GameObject* model = GameObject::Create("Model", &player->GetTransform());
        model->SetActive(false);
        animator = model->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Content::Load<AnimatorController>("assets/walk_controller.json"));
        animation = model->AddComponent<CharacterAnimationController>();
        animation->SetAnimator(animator);
        animation->SetCharacterControllerObject(&player->GetGameObject());
        animation->SetSpeedParameterName("Speed");
        steps = model->AddComponent<CharacterStepObserver>();
        model->SetActive(true);
        // The numbers 1 and 2 keep the two subscriptions apart, as both have this fixture as
        // owner.
        steps->OnLeftStep.Subscribe(SubscriptionKey::Of(this, 1), [this] { ++left; });
        steps->OnRightStep.Subscribe(SubscriptionKey::Of(this, 2), [this] { ++right; });
    }
    CharacterControllerDirection* player = nullptr;
    Animator* animator = nullptr;
    CharacterAnimationController* animation = nullptr;
    CharacterStepObserver* steps = nullptr;
    int left = 0, right = 0;
};

TEST_F(CharacterAnimationTest, SpeedParameterFollowsTheControllerAndReadsZeroInTheFrameItStops) {
    player->SetMoveDirection({0, 0, 1});
    player->SetMoveIntensity(0.5f);
    Step();
    // Half intensity of the walker's base speed of 5.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    player->Stopper();
    // One frame only: the parameter has to read exactly zero at once, not ease down to it.
    Step();
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
}

TEST_F(CharacterAnimationTest, TheWalkClipRaisesLeftAndRightSteps) {
    player->SetMoveDirection({0, 0, 1});
    player->SetMoveIntensity(1.0f);
    // Less the first frame that is about 2.03 s, just past two loops of the clip, and each loop
    // holds one left and one right step.
    StepSeconds(2.05f);  // the walk state (1 s long) plays from the second frame on
    EXPECT_TRUE(animator->CurrentStateName(0) == "Walk");
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 2);
    player->Stopper();
    // Two frames let the animator leave the walk before the baseline is read, so a step raised
    // while stopping is not held against the standing time.
    Step(2);
    const int leftWhenStopped = left;
    StepSeconds(2.0f);
    EXPECT_EQ(left, leftWhenStopped);  // standing: no steps
}

TEST_F(CharacterAnimationTest, TrackerReportsTheMoveIntensityAsShiftIntensity) {
    auto* tracker = player->GetGameObject().AddComponent<CharacterMoveIntensityTracker>();
    EXPECT_EQ(tracker->ShiftIntensity(), 0.0f);
    player->SetMoveIntensity(0.7f);
    // No frame runs between setting and reading, so the tracker has to give the controller's
    // present value, not one stored by an earlier update.
    EXPECT_FLOAT_EQ(tracker->ShiftIntensity(), 0.7f);

    Ground({0, 0, 0}, {20, 1, 20});
    Surface();
    NavMeshAgent* agent = Agent({-5, 0, 5});
    // The same tracker now sits beside the other kind of controller, which has been given no
    // destination and no intensity.
    agent->GetGameObject().AddComponent<CharacterControllerDestination>()->SetAgent(agent);
    auto* standing = agent->GetGameObject().AddComponent<CharacterMoveIntensityTracker>();
    Step();
    EXPECT_EQ(standing->ShiftIntensity(), 1.0f);  // the stored intensity, though it stands
}

// Content with a speed parameter the walk controller lacks.
TEST(CharacterAnimationContentTest, AParameterTheControllerLacksIsAContentError) {
    test::TempFolder folder;
    const std::string dir = folder.Path();
    std::filesystem::create_directories(dir + "/scenes");
    std::filesystem::create_directories(dir + "/assets");
    std::filesystem::copy_file(std::string(SEASIDE_TEST_DATA_DIR) + "/content/nav/assets/walk_controller.json",
                               dir + "/assets/walk_controller.json");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before validation reads it.
    std::ofstream(dir + "/build.json") << R"({"scenes": ["scenes/walk.json"]})";
    // Component 0 is valid; component 1 names a parameter that does not exist, and component 2
    // names one that exists with another type. Each should give its own error, in this order.
    std::ofstream(dir + "/scenes/walk.json") << R"({"objects": [{"name": "Player", "components": [
        {"type": "Animator", "fields": {"_controller": "asset:assets/walk_controller.json"}},
        {"type": "CharacterAnimationController", "fields": {"_animator": "/Player#Animator",
            "_characterControllerObject": "/Player", "_speedParameterName": "Sped"}},
        {"type": "CharacterAnimationController", "fields": {"_animator": "/Player#Animator",
            "_characterControllerObject": "/Player", "_speedParameterName": "Wave"}}]}]})";
    const std::vector<ContentError> errors = ValidateContent(dir);
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(errors.size(), 2u) << ContentErrors::Join(errors);
    EXPECT_EQ(errors[0].file, "scenes/walk.json");
    EXPECT_EQ(errors[0].pointer, "/objects/0/components/1");
    EXPECT_EQ(errors[0].message, "the animator's controller has no parameter \"Sped\" at /_speedParameterName");
    EXPECT_EQ(errors[1].message, "the animator's parameter \"Wave\" is not a Float at /_speedParameterName");
}

}  // namespace
}  // namespace seaside
