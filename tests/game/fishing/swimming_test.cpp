/*
 * Checks the life of swimming fish: spawners fill an area and count their fish, fish move, turn
 * and shrink when caught, and the pool gives a returned fish a new life. Most tests first make the
 * complete pool, then a spawner that starts inactive, set it up and wake it, and step a frame so
 * that the fish appear. Catches are made directly on the fish or through a net, which lets the
 * tests follow the spawner's count without waiting for a gun. The last test brings in a boat to
 * check the progress bar.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/random.h"
#include "fishing_test_world.h"
#include "game/fishing/fish_movement_changer.h"

namespace seaside {
namespace {

class SwimmingTest : public test::FishingWorldTest {
protected:
    void SetUp() override {
        FishingWorldTest::SetUp();
        // Spawning and turning draw on random numbers, so the seed is fixed to repeat the same
        // run.
        Random::InitState(7);
        mackerel = MakeKind("Mackerel", true, 3.0f);
        mackerel->SetSwimming(1.0f, 0.5f, 2.0f);
        tuna = MakeKind("Tuna", true, 2.0f);
        tuna->SetSwimming(2.5f, 0.8f, 4.0f);
    }

    // The fish of a kind that swim (active, not caught).
    static std::vector<Fish*> Swimming(const FishType* kind) {
        // Kinds are compared by address, so a fish that was recycled as another kind no longer
        // counts for its old one.
        std::vector<Fish*> out;
        for (Fish* fish : FindObjectsOfType<Fish>())
            if (fish->Type() == kind && !fish->IsCaught()) out.push_back(fish);
        return out;
    }
    static Fish* Caught(Fish* fish) {
        fish->FishCaught();
        return fish;
    }

    std::unique_ptr<FishType> mackerel;
    std::unique_ptr<FishType> tuna;
};

TEST_F(SwimmingTest, TheSpawnerFillsItsAreaAtOnceAndRefillsOnlyAshore) {
    MakeCompleteFishPool();
    FishSpawner* spawner = MakeSpawner(*mackerel, {-8, 0, 36}, {8, 0, 48}, -0.3f, 5);
    // Set before the spawner wakes: the first fill must come even with the player in the water,
    // while later refills wait for the shore.
    spawner->PlayerInWater(true);
    spawner->GetGameObject().SetActive(true);  // unlocked while the player is out fishing
    Step();
    EXPECT_TRUE(mackerel->IsUnlocked());
    std::vector<Fish*> fish = Swimming(mackerel.get());
    ASSERT_EQ(fish.size(), 5u);
    for (Fish* f : fish) {
        const Vector3 p = f->GetTransform().Position();
        EXPECT_TRUE(p.x >= -8 && p.x <= 8 && p.z >= 36 && p.z <= 48) << p.x << "," << p.z;
        EXPECT_FLOAT_EQ(p.y, -0.3f);
    }

    for (int i = 0; i < 3; ++i) Caught(fish[static_cast<std::size_t>(i)]);
    // Several frames pass to show that the three missing fish are not replaced while the player is
    // out: 5 - 3 stays 2.
    Step(5);
    EXPECT_EQ(spawner->CurrentFishCount(), 2);
    EXPECT_EQ(Swimming(mackerel.get()).size(), 2u);
    spawner->PlayerInWater(false);
    Step(3);
    EXPECT_EQ(spawner->CurrentFishCount(), 5);
    EXPECT_EQ(Swimming(mackerel.get()).size(), 5u);
    // This fish was not returned to the pool, so it is still in its caught life and another catch
    // must not bring the count to 4.
    fish[0]->FishCaught();  // caught twice in one life: counted once
    EXPECT_EQ(spawner->CurrentFishCount(), 5);
}

TEST_F(SwimmingTest, ANetCatchInPassingLowersTheSpawnersCount) {
    MakeCompleteFishPool();
    FishSpawner* spawner = MakeSpawner(*mackerel, {-4, 0, -4}, {4, 0, 4}, -0.3f, 3);
    spawner->PlayerInWater(true);
    spawner->GetGameObject().SetActive(true);
    Step();
    GameObject* netObject = GameObject::Create("Net");
    Net* net = netObject->AddComponent<Net>();
    net->SetCapacity(3);
    // The net is given each fish by hand; its catch has to reach the spawner's count and the
    // statistics just as a direct one does.
    for (Fish* f : Swimming(mackerel.get())) net->FishCaught(&f->GetGameObject());
    EXPECT_EQ(spawner->CurrentFishCount(), 0);
    EXPECT_EQ(statistics.FishCaught("Mackerel"), 3);
}

TEST_F(SwimmingTest, ARecycledFishBeginsANewLifeAsItsNewKind) {
    MakeCompleteFishPool();
    // Both corners are the same point, so the area holds one known position.
    FishSpawner* first = MakeSpawner(*mackerel, {0, 0, 0}, {0, 0, 0}, -0.3f, 1);
    // Keeps the first spawner from refilling. Otherwise it could take the returned fish before the
    // second spawner does, and its count would not stay at 0.
    first->PlayerInWater(true);
    first->GetGameObject().SetActive(true);
    Step();
    ASSERT_EQ(Swimming(mackerel.get()).size(), 1u);
    Fish* fish = Swimming(mackerel.get()).front();
    GunStatAsset stats;
    SetGunStat(stats, 1.0f, 1, 1);
    Boat boat = MakeBoat(stats);
    boat.gun->SetEnabled(false);  // targets, but never throws
    // One second of targeting leaves progress on the fish, which the new life must clear.
    fish->SetGun(boat.gun);
    StepSeconds(1.0f);
    fish->SetGun(nullptr);
    Caught(fish);
    StepSeconds(0.5f);
    Transform* holder = fish->GetFishObject()->ModelParent();
    // The holder starts at swimming scale 2 and has shrunk to 1 after the catch, so the check for
    // 2 further down proves that the scale is restored.
    ASSERT_EQ(holder->LocalScale(), Vector3(1.0f));
    fish->GetFishObject()->ReturnToPool();

    FishSpawner* second = MakeSpawner(*tuna, {20, 0, 20}, {20, 0, 20}, -1.2f, 1);
    second->PlayerInWater(true);
    second->GetGameObject().SetActive(true);
    Step();
    ASSERT_EQ(Swimming(tuna.get()).size(), 1u);
    Fish* again = Swimming(tuna.get()).front();
    ASSERT_EQ(again, fish) << "the pool hands out the returned object";
    EXPECT_FALSE(again->IsCaught());
    EXPECT_FLOAT_EQ(again->Timer(), 0.0f);
    EXPECT_EQ(again->GetGun(), nullptr);
    // A spawned fish measures its travel distance from its spawner, so this must have moved on to
    // the second one.
    EXPECT_EQ(again->DistanceObject(), &second->GetTransform());
    EXPECT_EQ(holder->LocalScale(), Vector3(2.0f));
    auto* movement = again->GetComponent<FishMovement>();
    // Tuna's speed of 2.5, not the 1.0 of the mackerel it was before.
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 2.5f);
    Step(10);
    EXPECT_FLOAT_EQ(again->GetTransform().Position().y, -1.2f);
    // Its catch lowers only the new spawner's count.
    Caught(again);
    EXPECT_EQ(second->CurrentFishCount(), 0);
    // Still 0 from the first life's catch; a link left to the old spawner would have taken it to
    // -1.
    EXPECT_EQ(first->CurrentFishCount(), 0);
}

TEST_F(SwimmingTest, AvoidingTheBoatKeepsOneRotationTweenPerFish) {
    MakeCompleteFishPool();
    FishSpawner* spawner = MakeSpawner(*mackerel, {-6, 0, -6}, {6, 0, 6}, 0.0f, 20);
    spawner->GetGameObject().SetActive(true);
    Step();
    GameObject* boat = GameObject::Create("Boat");
    boat->GetTransform().SetPosition({0, 0, 0});
    for (Fish* f : Swimming(mackerel.get())) f->GetComponent<FishMovement>()->BoatDetected(boat);
    // Taken after the boat is reported. The limit below allows one more tween for each of the 20
    // fish, which a new turn started without ending the last would soon exceed.
    const int before = Tweening::ActiveTweens();
    StepSeconds(1.0f);
    EXPECT_LE(Tweening::ActiveTweens(), before + 20);
    StepSeconds(1.0f);
    // Every fish now heads away from the boat.
    for (Fish* f : Swimming(mackerel.get())) {
        // The boat stands at the origin, so a fish's position is also its direction away from the
        // boat. Height is dropped to compare headings on the water plane alone.
        Vector3 away = f->GetTransform().Position();
        away.y = 0;
        Vector3 forward = f->GetTransform().Forward();
        forward.y = 0;
        // For unit vectors, a dot product above 0.9 means less than about 26 degrees apart.
        EXPECT_GT(glm::dot(glm::normalize(away), glm::normalize(forward)), 0.9f);
    }
}

TEST_F(SwimmingTest, RandomTurnsWaitForTheRunningTurnAndStopOutOfRange) {
    MakeCompleteFishPool(/*maxTravelDistance=*/3.0f);
    mackerel->SetSwimming(0.0f, 1.0f, 0.5f);  // standing still: only turns
    FishSpawner* spawner = MakeSpawner(*mackerel, {0, 0, 0}, {0, 0, 0}, 0.0f, 1);
    spawner->GetGameObject().SetActive(true);
    Step();
    Fish* fish = Swimming(mackerel.get()).front();
    auto* movement = fish->GetComponent<FishMovement>();
    StepSeconds(0.55f);
    ASSERT_TRUE(movement->IsTurning());
    // A copy of the handle, compared later to tell whether the same tween is still running at 1.05
    // s.
    const Tween turn = movement->RotationTween();
    StepSeconds(0.5f);
    EXPECT_TRUE(movement->RotationTween() == turn) << "no further turn while one runs";

    // Out of range: it heads home and makes no random turns.
    fish->GetTransform().SetPosition({10, 0, 0});
    // Looks at 1.5 s and again at 4.5 s, so a random turn made after it first faced home would be
    // noticed.
    for (const float seconds : {1.5f, 3.0f}) {
        StepSeconds(seconds);
        EXPECT_LT(fish->GetTransform().Forward().x, -0.99f) << "it keeps looking back toward its spawner";
    }
}

TEST_F(SwimmingTest, ABoundaryTurnsFreeFishRoundAndLeavesCaughtOnesAlone) {
    MakeCompleteFishPool();
    mackerel->SetSwimming(0.0f, 1.0f, 100.0f);
    FishSpawner* spawner = MakeSpawner(*mackerel, {0, 0, 0}, {0, 0, 0}, 0.0f, 2);
    spawner->GetGameObject().SetActive(true);
    Step();
    std::vector<Fish*> fish = Swimming(mackerel.get());
    ASSERT_EQ(fish.size(), 2u);
    // A known starting yaw: a half turn takes 10 to 190, and a fish left alone stays at 10.
    for (Fish* f : fish) f->GetTransform().SetEulerAngles({0, 10, 0});
    Caught(fish[1]);
    auto* boundary = GameObject::Create("Boundary")->AddComponent<FishMovementChanger>();
    for (Fish* f : fish) boundary->ChangeFishDirection(&f->GetGameObject());
    StepSeconds(0.3f);
    EXPECT_NEAR(fish[0]->GetTransform().EulerAngles().y, 190.0f, 0.5f);
    EXPECT_NEAR(fish[1]->GetTransform().EulerAngles().y, 10.0f, 0.5f);
}

TEST_F(SwimmingTest, TheBarShowsWhileTargetedAndHidesWhenCaughtOrDrained) {
    Fish_ObjectPool* pool = MakeCompleteFishPool();
    GunStatAsset stats;
    // Two targets at once, so both fish make progress from the same frame.
    SetGunStat(stats, 1.0f, 2, 1);
    Boat boat = MakeBoat(stats);
    Fish* fish = TakeFish(*pool, *mackerel, {5, 0, 0});
    Fish* other = TakeFish(*pool, *mackerel, {-5, 0, 0});
    auto* ui = fish->GetComponent<FishUi>();
    Step();
    EXPECT_FALSE(ui->IsShown());
    boat.gun->FishDetected(&fish->GetGameObject());
    boat.gun->FishDetected(&other->GetGameObject());
    Step();
    EXPECT_TRUE(ui->IsShown());
    StepSeconds(0.5f);
    // About 0.5 of progress drains at 0.2 per second and lasts some 2.5 s, so the bar is still up
    // after 2 s and gone after 3 s.
    boat.gun->FishLeft(&fish->GetGameObject());
    StepSeconds(2.0f);
    EXPECT_TRUE(ui->IsShown()) << "still draining";
    StepSeconds(1.0f);
    EXPECT_FALSE(ui->IsShown());
    StepSeconds(0.5f);  // the other one completes and is caught
    ASSERT_TRUE(other->IsCaught());
    // This bar goes away because of the catch, with its progress full and not drained.
    EXPECT_FALSE(other->GetComponent<FishUi>()->IsShown());
}

}  // namespace
}  // namespace seaside
