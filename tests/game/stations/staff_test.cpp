/*
 * Checks how staff carry fish: who is served first at the coast, how a product is taken out of the
 * middle of a stack, how capacity follows an upgrade and how the arms rise and fall. The coast
 * holds a stack and a list of entered staff, and hands out one fish per 0.2 s to the best carrier
 * with room. Tests fill the coast with Unload, report arrivals by hand and then step time in
 * amounts chosen against that interval.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "game/economy/int_stat_upgrade_system.h"
#include "game/stations/coast_fish_picker.h"
#include "stations_test_world.h"

namespace seaside {
namespace {

using test::StationsWorldTest;

class StaffTest : public StationsWorldTest {
protected:
    void SetUp() override {
        StationsWorldTest::SetUp();
        GameObject* object = GameObject::Create("Coast");
        object->SetActive(false);
        coastStack = MakeMulti("CoastStack");
        coast = object->AddComponent<CoastFishPicker>();
        coast->SetStack(coastStack);
        coast->SetGiveInterval(0.2f);
        object->SetActive(true);
    }
    void Unload(int fish) {
        for (int i = 0; i < fish; ++i) coastStack->ReceiveObject(Product(raw.get()));
        // Twice the flight time, so the fish have landed on the coast before a carrier is
        // reported.
        StepSeconds(kFlight * 2);
    }

    FishStack_Multi* coastStack = nullptr;
    CoastFishPicker* coast = nullptr;
};

// Takes three fish per case and a capacity of 2: the favourite gets the hand-outs at about 0 and
// 0.2 s, the other one the third at about 0.4 s. The checks at 0.3 and 0.5 s fall between these
// moments.
TEST_F(StaffTest, TheCoastServesTheHighestPriorityFirstAndOnEqualPriorityTheFirstToEnter) {
    const struct {
        int firstPriority, secondPriority;
        int servedFirst;  // 0: the carrier that entered first
    } cases[] = {{1, 2, 1}, {2, 1, 0}, {3, 3, 0}};
    for (const auto& c : cases) {
        Staff* a = MakeStaff("A", 2, c.firstPriority);
        Staff* b = MakeStaff("B", 2, c.secondPriority);
        Staff* carriers[] = {a, b};
        Unload(3);
        coast->StaffEntered(&a->GetGameObject());
        coast->StaffEntered(&b->GetGameObject());
        StepSeconds(0.3f);  // two hand-outs: at once (the timer ran meanwhile), then one interval later
        EXPECT_EQ(carriers[c.servedFirst]->Stack()->ObjectCount(), 2) << c.firstPriority << "/" << c.secondPriority;
        EXPECT_EQ(carriers[1 - c.servedFirst]->Stack()->ObjectCount(), 0);
        StepSeconds(0.2f);  // the favourite is full: the other one is next
        EXPECT_EQ(carriers[1 - c.servedFirst]->Stack()->ObjectCount(), 1);
        // Clears the list and both carriers for the next case. The three fish are used up by now,
        // so the coast starts empty again too.
        coast->StaffExited(&a->GetGameObject());
        coast->StaffExited(&b->GetGameObject());
        Destroy(&a->GetGameObject());
        Destroy(&b->GetGameObject());
        Step();
    }
}

TEST_F(StaffTest, ACarrierEnteringTwiceIsListedOnceAndLeavesWithOneExit) {
    Staff* staff = MakeStaff("Player", 5);
    Unload(3);
    coast->StaffEntered(&staff->GetGameObject());
    coast->StaffEntered(&staff->GetGameObject());
    EXPECT_EQ(coast->EnteredStaffs().Count(), 1);
    // Entries are not counted: one exit undoes both, and the three fish on the coast then stay
    // where they are.
    coast->StaffExited(&staff->GetGameObject());
    EXPECT_TRUE(coast->EnteredStaffs().Empty());
    StepSeconds(1.0f);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 0);
}

TEST_F(StaffTest, ACarrierDestroyedInTheAreaIsNeverServed) {
    Staff* gone = MakeStaff("Gone", 5, 9);
    Staff* staying = MakeStaff("Staying", 5, 1);
    Unload(2);
    coast->StaffEntered(&gone->GetGameObject());
    coast->StaffEntered(&staying->GetGameObject());
    // No exit is reported. With priority 9 the destroyed carrier would come first, so both fish
    // reaching the other one shows that it neither takes a turn nor holds up the list.
    Destroy(&gone->GetGameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(staying->Stack()->ObjectCount(), 2);
    EXPECT_EQ(coastStack->ObjectCount(), 0);
}

TEST_F(StaffTest, AnEmptyCoastGivesNothingAndALateCarrierIsServedAtOnce) {
    Staff* staff = MakeStaff("Player", 5);
    coast->StaffEntered(&staff->GetGameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 0);
    coast->StaffExited(&staff->GetGameObject());
    Unload(1);
    StepSeconds(1.0f);  // nobody there: the timer keeps running
    coast->StaffEntered(&staff->GetGameObject());
    // A single frame is enough, as far more than the 0.2 s interval has passed without a hand-out.
    Step();
    EXPECT_EQ(staff->Stack()->ObjectCount(), 1);
}

// Asking for fried takes index 2 and leaves fried, raw. Asking for raw takes index 1, so the upper
// fried drops to that place. Asking for canned finds nothing and leaves the stack as it was.
TEST_F(StaffTest, TheTopmostProductOfAKindIsGivenAndTheOnesAboveCloseUp) {
    const struct {
        FishType* asked;
        std::vector<FishType*> left;
    } cases[] = {{fried.get(), {fried.get(), raw.get()}}, {raw.get(), {fried.get(), fried.get()}}, {canned.get(), {fried.get(), raw.get(), fried.get()}}};
    for (const auto& c : cases) {
        Staff* staff = MakeStaff("Carrier");
        Load(*staff, {fried.get(), raw.get(), fried.get()});
        FishObject* top = staff->Stack()->ObjectAt(2);
        int gives = 0;
        staff->Stack()->OnGiveObject.Subscribe(SubscriptionKey::Of(this), [&gives](FishObject*) { ++gives; });
        FishObject* given = staff->GetProductOfType(c.asked);
        // Three fish left means nothing was given, so a null result is expected in that case.
        EXPECT_EQ(given ? given->Type() : nullptr, c.left.size() == 3 ? nullptr : c.asked);
        EXPECT_EQ(gives, given ? 1 : 0);
        EXPECT_EQ(KindsOn(*staff->Stack()), c.left) << c.asked->Name();
        if (c.asked == raw.get()) {
            EXPECT_EQ(staff->Stack()->ObjectAt(1), top);
            // Compared without stepping time: the fish above is put in its new place at once
            // rather than flown there.
            EXPECT_EQ(top->GetTransform().LocalPosition(), staff->Stack()->GetObjectPosition(1));
        }
        EXPECT_TRUE(staff->HasProductOfType(fried.get()));
        EXPECT_FALSE(staff->HasProductOfType(canned.get()));
    }
}

TEST_F(StaffTest, AnUpgradedCapacityCountsAtOnceAndTheCarrierLeavesNoSubscriberBehind) {
    IntStatAsset capacity;
    capacity.SetValue(2);
    Staff* staff = MakeStaff("Player");
    IntReference& reference = staff->Stack()->Capacity();
    // With useValue off the capacity is read from the asset, so a later SetValue on it reaches the
    // stack with no further call.
    reference.useValue = false;
    reference.assetReference = &capacity;
    reference._assetReference = &capacity;
    Unload(4);
    coast->StaffEntered(&staff->GetGameObject());
    // Time for all four fish, but the carrier stops at its capacity of 2.
    StepSeconds(1.0f);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 2);
    EXPECT_TRUE(staff->IsFullOnStack());

    capacity.SetValue(3);  // bought during play
    EXPECT_TRUE(staff->HasSpaceOnStack());
    StepSeconds(0.3f);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 3);

    // The asset outlives the carrier here. A subscription left on it would have the next SetValue
    // call into a destroyed object, so the list must be empty first.
    Destroy(&staff->GetGameObject());
    Step();
    EXPECT_TRUE(capacity.ValueChanged.Empty());
    capacity.SetValue(5);  // a later upgrade reaches nobody
    Step();
}

// The smallest controller that will do: the arms need a layer of their own whose weight can be
// set, and one idle state in each layer is enough. The caller owns the result and passes the
// animator a plain pointer.
std::unique_ptr<AnimatorController> ArmsController() {
    auto controller = std::make_unique<AnimatorController>();
    AnimatorLayer base, arms;
    base.name = "Base";
    arms.name = "Arms";
    AnimatorState idle;
    idle.name = "Idle";
    base.states = {idle};
    arms.states = {idle};
    controller->SetLayers({base, arms});
    controller->Prepare();
    return controller;
}

TEST_F(StaffTest, ArmsRiseWithTheFirstArrivalAndFallWithTheLastDepartureOneTweenAtATime) {
    auto controller = ArmsController();
    Staff* staff = MakeStaff("Player");
    auto* anim = GameObject::Create("Model", &staff->GetTransform())->AddComponent<Animator>();
    anim->SetRuntimeAnimatorController(controller.get());
    anim->SetLayerWeight(Staff::kArmLayer, 0.0f);
    staff->SetAnimator(anim);
    // Works as a time despite its name: the arms go from 0 to 1 within the 0.3 s waited below,
    // while a rate of 0.2 per second would need 5 s.
    staff->SetAnimationTransitionSpeed(0.2f);

    staff->Stack()->ReceiveObject(Product(raw.get()));
    // Keeps a handle to this very tween, because ArmTween may return the lowering one after the
    // fish is taken.
    const Tween raise = staff->ArmTween();
    EXPECT_TRUE(raise.IsActive());
    StepSeconds(0.1f);
    // Taken halfway through the 0.2 s rise. The raise has to end at once, or it would work against
    // the lowering and could leave the arms up with empty hands.
    staff->GetProductOfType(raw.get());  // gone before the arms are up
    EXPECT_FALSE(raise.IsActive());
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(Staff::kArmLayer), 0.0f);

    Load(*staff, {raw.get(), raw.get()});
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(Staff::kArmLayer), 1.0f);
    // Going from two fish to one is no reason to lower the arms; the weight must still be 1 after
    // more than a full transition.
    staff->GetProductOfType(raw.get());  // one is left: the arms stay up
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(Staff::kArmLayer), 1.0f);
}

}  // namespace
}  // namespace seaside
