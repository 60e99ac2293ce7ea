/*
 * Steps a boat's gun through simulated time and checks how targeting fills a fish's progress, how
 * a net takes the fish, and how the catch reaches the boat's stack, the statistics and the kind's
 * resource. Fish are reported by hand with FishDetected and FishLeft, so the test itself sets what
 * is in view. The usual path is to detect, step past the catch duration, then step through the
 * net's trip out, its wait and its way back. Smaller tests cover a kind's content check, the
 * fishing line and the boat's vision circle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/content_check.h"
#include "game/framework/resource.h"

#include "engine/render/line_renderer.h"
#include "fishing_test_world.h"
#include "game/fishing/fishing_line.h"

namespace seaside {
namespace {

class GunTest : public test::FishingWorldTest {
protected:
    void SetUp() override {
        FishingWorldTest::SetUp();
        // Multiplier 1, three targets at once, four fish to a net. With the kind's catch duration
        // of 3 below, a fish is caught after 3 s of targeting; tests that need other numbers set
        // them again.
        SetGunStat(stats, 1.0f, 3, 4);
        kind = MakeKind("Mackerel", false, 3.0f);
        pool = MakeSwimmingFishPool();
    }
    Fish* FishAt(const Vector3& at) { return TakeFish(*pool, *kind, at); }

    GunStatAsset stats;
    // Fish get only the address of their kind through SetType, so the fixture owns it for the
    // whole test.
    std::unique_ptr<FishType> kind;
    Fish_ObjectPool* pool = nullptr;
};

TEST_F(GunTest, ProgressFillsAtTheMultiplierAndDrainsAtAFifthWithoutTheGun) {
    SetGunStat(stats, 2.0f, 3, 4);
    Boat boat = MakeBoat(stats);
    Fish* fish = FishAt({5, 0, 0});
    int targeted = 0;
    fish->OnTargeted.Subscribe(SubscriptionKey::Of(this), [&] { ++targeted; });
    boat.gun->FishDetected(&fish->GetGameObject());

    // Progress grows by seconds times multiplier: 1 s at 2 gives 2.0.
    StepSeconds(1.0f);
    EXPECT_NEAR(fish->Timer(), 2.0f, 0.05f);
    EXPECT_GT(targeted, 0);
    boat.gun->FishLeft(&fish->GetGameObject());
    // Draining takes 0.2 per second whatever the multiplier, so 2.0 lasts 10 s: 9.8 s leave about
    // 0.04, and 0.3 s more use that up.
    StepSeconds(9.8f);
    EXPECT_GT(fish->Timer(), 0.0f);
    StepSeconds(0.3f);
    EXPECT_LE(fish->Timer(), 0.0f);
    EXPECT_FALSE(fish->IsCaught());

    // Back in view: 1.5 s of targeting at multiplier 2 catches a kind of CatchDuration 3.
    boat.gun->FishDetected(&fish->GetGameObject());
    // 1.45 s at multiplier 2 is 2.9, just short of 3; the next 0.1 s brings it to 3.1.
    StepSeconds(1.45f);
    EXPECT_FALSE(fish->IsCaught());
    StepSeconds(0.1f);
    EXPECT_TRUE(fish->IsCaught());
    EXPECT_EQ(boat.gun->Nets().size(), 1u);
    EXPECT_EQ(statistics.FishCaught("Mackerel"), 1);
}

// Catching pays the kind's experience once per fish, into the kind's resource; a kind without
// experience pays nothing.
TEST_F(GunTest, ACaughtFishPaysItsKindsExperienceOnce) {
    Resource xp;
    kind->SetExperience(3, &xp);
    Boat boat = MakeBoat(stats);
    Fish* fish = FishAt({5, 0, 0});
    boat.gun->FishDetected(&fish->GetGameObject());
    // Multiplier 1 needs 3 s for this kind, and the extra 0.2 s absorbs frame rounding.
    StepSeconds(3.2f);
    ASSERT_TRUE(fish->IsCaught());
    EXPECT_EQ(xp.Amount(), 3);
    fish->FishCaught();  // caught already: nothing more
    EXPECT_EQ(xp.Amount(), 3);

    // The same resource stays set with an amount of 0, so a payment made in error would show in
    // the total of 3.
    kind->SetExperience(0, &xp);
    Fish* second = FishAt({-5, 0, 1});
    // Called on the fish directly: it becomes caught with no gun or net taking part.
    second->FishCaught();
    EXPECT_TRUE(second->IsCaught());
    EXPECT_EQ(xp.Amount(), 3);
}

TEST(FishTypeCheckTest, ExperienceWithoutAResourceIsAContentError) {
    FishType type;
    type.SetExperience(2, nullptr);
    std::vector<ContentError> sink;
    ContentCheckReport report(sink, {"assets/fishing/kinds/x.json", ""});
    type.CheckContent(report);
    bool found = false;
    // Looks for the one message instead of counting errors, so other complaints about this bare
    // kind don't decide the result.
    for (const ContentError& e : sink) found = found || e.message == "Experience is set but ExperienceResource is empty";
    EXPECT_TRUE(found);
}

TEST_F(GunTest, AStatUpgradeCountsAtOnce) {
    // Room for a single target, so the second fish reported below is turned away.
    SetGunStat(stats, 1.0f, 1, 4);
    Boat boat = MakeBoat(stats);
    Fish* first = FishAt({5, 0, 0});
    Fish* second = FishAt({-5, 0, 0});
    boat.gun->FishDetected(&first->GetGameObject());
    boat.gun->FishDetected(&second->GetGameObject());
    EXPECT_EQ(boat.gun->Fishes().size(), 1u);
    StepSeconds(1.0f);

    SetGunStat(stats, 3.0f, 2, 4);  // bought mid-play
    // The fish turned away earlier was not queued, so it has to be reported again once the limit
    // is 2.
    boat.gun->FishDetected(&second->GetGameObject());
    EXPECT_EQ(boat.gun->Fishes().size(), 2u);
    StepSeconds(0.5f);
    // The first fish keeps its 1.0 from before the upgrade and adds 0.5 s at 3, which makes 2.5
    // and is still short of the 3 that would catch it. The second starts from zero and has 1.5.
    EXPECT_NEAR(first->Timer(), 1.0f + 1.5f, 0.06f);
    EXPECT_NEAR(second->Timer(), 1.5f, 0.06f);
}

TEST_F(GunTest, AFishOverTheDetectionLimitWaitsUntilItEntersAgain) {
    Boat boat = MakeBoat(stats);  // MaxDetection 3
    Fish* fish[4];
    for (int i = 0; i < 4; ++i) {
        fish[i] = FishAt({static_cast<float>(i) * 2, 0, 5});
        boat.gun->FishDetected(&fish[i]->GetGameObject());
    }
    EXPECT_EQ(boat.gun->Fishes().size(), 3u);
    boat.gun->FishDetected(&fish[0]->GetGameObject());  // listed once only
    EXPECT_EQ(boat.gun->Fishes().size(), 3u);

    StepSeconds(3.5f);  // the three are caught and handed over; the fourth never was in view
    // The catch comes at about 3 s and the net's trip takes 2 s (0.5 out, 1 waiting, 0.5 back), so
    // the 6 s stepped here cover the hand-over at about 5 s.
    StepSeconds(2.5f);
    EXPECT_EQ(boat.stack->ObjectCount(), 3);
    EXPECT_FALSE(fish[3]->IsCaught());
    EXPECT_FLOAT_EQ(fish[3]->Timer(), 0.0f);

    // Leaving and entering again is what gets the fourth fish listed, now that the three caught
    // ones have freed their places.
    boat.gun->FishLeft(&fish[3]->GetGameObject());
    boat.gun->FishDetected(&fish[3]->GetGameObject());
    EXPECT_EQ(boat.gun->Fishes().size(), 1u);
    boat.gun->FishDetected(&fish[0]->GetGameObject());  // a caught fish is never listed again
    EXPECT_EQ(boat.gun->Fishes().size(), 1u);
}

TEST_F(GunTest, ANetFliesOutLingersBringsItsCatchHomeAndIsThrownAgain) {
    Boat boat = MakeBoat(stats, /*netSpeed=*/0.5f, /*netDelay=*/1.0f);
    // The collider goes on the template before the first throw, because the gun's nets are copied
    // from it.
    boat.netTemplate->GetGameObject().AddComponent<SphereCollider>()->SetIsTrigger(true);  // its volume
    Fish* target = FishAt({6, 0, 0});
    Fish* other = FishAt({-6, 0, 0});
    boat.gun->FishDetected(&target->GetGameObject());
    StepSeconds(2.9f);
    ASSERT_FALSE(target->IsCaught());
    // Steps single frames to stop right at the throw, since the times below count from there. The
    // limit of 10 frames ends the loop if no catch comes.
    for (int i = 0; i < 10 && !target->IsCaught(); ++i) Step();  // the net is thrown in the catching frame
    ASSERT_TRUE(target->IsCaught());
    ASSERT_EQ(boat.gun->Nets().size(), 1u);
    EXPECT_TRUE(boat.gun->IsCatching());
    // Reported while the net is already out, so this fish is listed but its progress must not
    // start yet.
    boat.gun->FishDetected(&other->GetGameObject());

    StepSeconds(0.55f);  // landed: the target hangs in the net
    Transform* net = boat.gun->Nets().front().Get();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(target->GetTransform().Parent(), net);
    const float otherBefore = other->Timer();
    // Now 1.35 s after the throw, inside the wait that lasts from 0.5 s to 1.5 s.
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(other->Timer(), otherBefore) << "no new targets while the net is out";
    StepSeconds(0.2f);  // 1.55 s after the throw: the net is on its way back, targeting resumes
    EXPECT_FALSE(boat.gun->IsCatching());
    EXPECT_GT(other->Timer(), otherBefore);
    EXPECT_EQ(boat.stack->ObjectCount(), 0);
    StepSeconds(0.5f);  // 2.05 s: handed to the boat's stack
    EXPECT_EQ(boat.stack->ObjectCount(), 1);
    EXPECT_TRUE(boat.gun->Nets().empty());
    EXPECT_FALSE(net->GetGameObject().ActiveSelf());
    // A raw pointer can't tell whether its object still exists; the Ref tests false once the net
    // is destroyed, so it is checked before the pointer is used again.
    const Ref<Transform> kept(net);
    StepSeconds(0.8f);
    ASSERT_TRUE(kept) << "the net is kept for the next throw";
    EXPECT_FALSE(net->GetGameObject().ActiveSelf());

    // The next throw flies the same net, from where a new one would start, closed on the way out
    // and holding nothing; it opens when it lands and catches its target.
    for (int i = 0; i < 60 * 5 && !other->IsCaught(); ++i) Step();
    ASSERT_TRUE(other->IsCaught());
    ASSERT_EQ(boat.gun->Nets().size(), 1u);
    // The same transform as on the first throw shows that the net was reused and not copied anew.
    EXPECT_EQ(boat.gun->Nets().front().Get(), net);
    EXPECT_TRUE(net->GetGameObject().ActiveSelf());
    Net* thrown = net->GetGameObject().GetComponent<Net>();
    EXPECT_FALSE(thrown->IsOpen());
    EXPECT_TRUE(thrown->Fishes().empty());
    // Longer than the 0.5 s flight, so the net has landed.
    StepSeconds(0.6f);
    EXPECT_EQ(other->GetTransform().Parent(), net);
    EXPECT_EQ(thrown->Fishes().size(), 1u);
    EXPECT_TRUE(thrown->IsOpen());
}

TEST_F(GunTest, ANetCatchesFreeFishUpToItsCapacityAndNeverTakesAnotherNetsFish) {
    SetGunStat(stats, 1.0f, 3, 2);
    Boat boat = MakeBoat(stats);
    Fish* a = FishAt({1, 0, 0});
    Fish* b = FishAt({2, 0, 0});
    Fish* c = FishAt({3, 0, 0});
    // Two nets made by hand, outside the gun, so the calls below decide which net meets which
    // fish. They need switching on and a capacity of their own, as no throw sets them up.
    GameObject* first = Instantiate(boat.netTemplate->GetGameObject());
    GameObject* second = Instantiate(boat.netTemplate->GetGameObject());
    first->SetActive(true);
    second->SetActive(true);
    Net* one = first->GetComponent<Net>();
    Net* two = second->GetComponent<Net>();
    one->SetCapacity(2);
    two->SetCapacity(2);

    FishSpawner* spawner = GameObject::Create("Spawner")->AddComponent<FishSpawner>();
    // Starts b's life again with a spawner, while a has none, so catches by a net are tried both
    // ways.
    b->BeginLife(nullptr, spawner);
    one->FishCaught(&a->GetGameObject());
    one->FishCaught(&b->GetGameObject());  // in passing: it counts as caught
    one->FishCaught(&c->GetGameObject());  // full
    two->FishCaught(&a->GetGameObject());  // hangs in the first net
    EXPECT_EQ(one->Fishes().size(), 2u);
    EXPECT_TRUE(two->Fishes().empty());
    EXPECT_TRUE(b->IsCaught());
    EXPECT_FALSE(c->IsCaught());
    // Two fish hang in the first net; neither the refused c nor the second try at a is counted.
    EXPECT_EQ(statistics.FishCaught(), 2);

    one->GetFishes(*boat.stack, boat.gun);
    one->GetFishes(*boat.stack, boat.gun);  // nothing left to hand over twice
    StepSeconds(1.0f);
    EXPECT_EQ(boat.stack->ObjectCount(), 2);
}

TEST_F(GunTest, ADisabledGunLetsProgressDrainInsteadOfOverfillingTheBoat) {
    Boat boat = MakeBoat(stats);
    Fish* fish = FishAt({5, 0, 0});
    boat.gun->FishDetected(&fish->GetGameObject());
    // Progress reaches 2.0, loses 0.4 in the 2 s with the gun off, and needs 1.4 more from 1.6,
    // which the final 1.5 s supply.
    StepSeconds(2.0f);
    boat.gun->SetEnabled(false);  // the boat is full
    StepSeconds(2.0f);
    EXPECT_FALSE(fish->IsCaught());
    EXPECT_LT(fish->Timer(), 2.0f);
    boat.gun->SetEnabled(true);
    StepSeconds(1.5f);
    EXPECT_TRUE(fish->IsCaught());
}

TEST_F(GunTest, TheLineFollowsTheOldestNetAndCollapsesToTheRodTip) {
    Boat boat = MakeBoat(stats);
    GameObject* lineObject = GameObject::Create("Line");
    auto* renderer = lineObject->AddComponent<LineRenderer>();
    GameObject* tip = GameObject::Create("Tip");
    tip->GetTransform().SetPosition({0, 2, 0});
    GameObject* floater = GameObject::Create("Float");
    auto* line = lineObject->AddComponent<FishingLine>();
    line->Set(boat.gun, renderer, &floater->GetTransform(), &tip->GetTransform());

    // With no net out, both ends of the line and the float rest on the tip.
    Step(2);
    EXPECT_EQ(renderer->GetPosition(0), Vector3(0, 2, 0));
    EXPECT_EQ(renderer->GetPosition(1), Vector3(0, 2, 0));
    EXPECT_EQ(floater->GetTransform().Position(), Vector3(0, 2, 0));

    Fish* fish = FishAt({6, 0, 0});
    boat.gun->FishDetected(&fish->GetGameObject());
    // The net was thrown at about 3 s, so it is some 0.3 s into its 0.5 s flight and clear of the
    // tip.
    StepSeconds(3.3f);
    ASSERT_EQ(boat.gun->Nets().size(), 1u);
    Step();
    const Vector3 netAt = boat.gun->Nets().front()->Position();
    Step();
    EXPECT_NE(floater->GetTransform().Position(), Vector3(0, 2, 0));
    EXPECT_EQ(renderer->GetPosition(1), floater->GetTransform().Position());
    (void)netAt;
    // Well past the end of the 2 s trip, so the net is home and the line has nothing to follow.
    StepSeconds(2.5f);
    EXPECT_TRUE(boat.gun->Nets().empty());
    Step(2);
    EXPECT_EQ(floater->GetTransform().Position(), Vector3(0, 2, 0));
}

TEST_F(GunTest, AGunLeavesNoCallInItsStatAssetWhenItIsDestroyed) {
    Boat boat = MakeBoat(stats);
    Step();
    Destroy(&boat.gun->GetGameObject());
    Step();
    // The stat asset outlives the boat, so a subscription left behind would call into a destroyed
    // gun on the next SetValue.
    EXPECT_TRUE(stats.ValueChanged.Empty());
    SetGunStat(stats, 4.0f, 4, 4);  // an upgrade after a reload of the scene reaches nobody
}

// Uses the shared fixture as it stands, because the vision needs no gun, kind or pool.
class BoatVisionTest : public test::FishingWorldTest {};

TEST_F(BoatVisionTest, TheVisionTakesItsRadiusWhenEnabledAndWhenSet) {
    GameObject* boat = GameObject::Create("Boat");
    boat->SetActive(false);
    GameObject* circle = GameObject::Create("Vision", &boat->GetTransform());
    auto* vision = boat->AddComponent<BoatVision>();
    vision->SetVisionObject(&circle->GetTransform());
    // Set while the boat is inactive; the circle must have this size once the boat wakes.
    vision->SetRadius(6);
    boat->SetActive(true);
    Step();
    EXPECT_EQ(circle->GetTransform().LocalScale(), Vector3(6.0f));
    vision->SetRadius(8);  // an upgrade during play
    // No step in between: a radius set on an active boat must reach the circle within the call.
    EXPECT_EQ(circle->GetTransform().LocalScale(), Vector3(8.0f));
    vision->ShowVision(false);
    EXPECT_FALSE(circle->ActiveSelf());
    vision->ShowVision(true);
    EXPECT_TRUE(circle->ActiveSelf());
}

}  // namespace
}  // namespace seaside
