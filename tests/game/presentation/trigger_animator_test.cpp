// The trigger animator holds its bool parameter while an accepted object is inside the volume, and
// lets go of the trigger while disabled.
#include "game/presentation/trigger_animator.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// A door with a box trigger stands at the origin and a sphere of radius 0.25 waits at x = 10, well
// out of it. The trigger filters by layer and is left at its default mask, which the visitor's
// default layer passes.
class TriggerAnimatorTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::vector<ContentError> errors;
        // A failed open ends SetUp here with the fields still null; googletest then skips the test
        // body, so nothing dereferences them.
        ASSERT_TRUE(Content::Open(std::string(SEASIDE_TEST_DATA_DIR) + "/content/nav", errors))
            << ContentErrors::Join(errors);
        SceneManager::CreateScene("door");
        GameObject* door = GameObject::Create("Door");
        door->SetActive(false);  // configured before it wakes
        door->AddComponent<BoxCollider>()->SetIsTrigger(true);
        trigger = door->AddComponent<SimpleTrigger>();
        trigger->SetTriggerType(SimpleTrigger::TriggerType::Layer);
        animator = door->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Content::Load<AnimatorController>("assets/walk_controller.json"));
        doorAnimator = door->AddComponent<TriggerAnimator>();
        doorAnimator->SetAnimator(animator);
        doorAnimator->SetTrigger(trigger);
        doorAnimator->SetTriggerParameterName("Carrying");
        door->SetActive(true);
        visitor = GameObject::Create("Visitor");
        visitor->GetTransform().SetPosition({10, 0, 0});
        visitor->AddComponent<SphereCollider>()->SetRadius(0.25f);
    }
    // Content closes last, because the animator made in SetUp was given a controller loaded from
    // it.
    void TearDown() override {
        WorldTest::TearDown();
        Content::Close();
    }
    // Setting the position alone reports nothing to the tests; the single step after it lets
    // physics raise the enter or the leave, so a caller can check the parameter straight away.
    void MoveVisitor(const Vector3& at) {
        visitor->GetTransform().SetPosition(at);
        Step(1, 0.02f);
    }

    SimpleTrigger* trigger = nullptr;
    Animator* animator = nullptr;
    TriggerAnimator* doorAnimator = nullptr;
    GameObject* visitor = nullptr;
};

TEST_F(TriggerAnimatorTest, TheParameterIsTrueWhileSomethingIsInside) {
    Step(1, 0.02f);
    EXPECT_FALSE(animator->GetBool("Carrying"));
    MoveVisitor({0, 0, 0});
    EXPECT_TRUE(animator->GetBool("Carrying"));
    MoveVisitor({10, 0, 0});
    EXPECT_FALSE(animator->GetBool("Carrying"));
}

TEST_F(TriggerAnimatorTest, ADisabledAnimatorNoLongerListens) {
    // Disabled before the visitor arrives, so the enter itself goes unheard.
    doorAnimator->SetEnabled(false);
    MoveVisitor({0, 0, 0});
    EXPECT_FALSE(animator->GetBool("Carrying"));
    // The visitor leaves before the animator is enabled again, which makes the next move a new
    // enter rather than an overlap that was already there.
    MoveVisitor({10, 0, 0});
    doorAnimator->SetEnabled(true);
    MoveVisitor({0, 0, 0});
    EXPECT_TRUE(animator->GetBool("Carrying"));
}

TEST_F(TriggerAnimatorTest, SwitchedOffWithSomeoneInsideItLetsGoOfTheParameter) {
    MoveVisitor({0, 0, 0});
    ASSERT_TRUE(animator->GetBool("Carrying"));
    // No step follows before the check: the parameter has to drop inside SetEnabled, not in a
    // later frame.
    doorAnimator->SetEnabled(false);
    EXPECT_FALSE(animator->GetBool("Carrying")) << "the leave it will not hear is taken at once";
    MoveVisitor({10, 0, 0});
    doorAnimator->SetEnabled(true);
    // The visitor left unheard, so this step shows that enabling again does not bring the old true
    // value back.
    Step(1, 0.02f);
    EXPECT_FALSE(animator->GetBool("Carrying"));
}

}  // namespace
}  // namespace seaside
