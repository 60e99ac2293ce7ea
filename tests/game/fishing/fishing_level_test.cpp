// The fishing content of the real level: the areas with their spawners, water and boundaries, and
// the boat's gun rig (prefabs/fishing/boat_gun.json) placed over an area, catching through its
// vision volume, nets and the boat's stack.
#include <gtest/gtest.h>

#include "apps/seaside/run_statistics.h"
#include "engine/content/content.h"
#include "game/economy/unlockable_manager.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_spawner.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/gun.h"
#include "game/level_test_world.h"

namespace seaside {
namespace {

class FishingLevelTest : public test::RealLevelTest {
protected:
    RunStatistics statistics;  // the test's counters, from its start

    static int Swimming(const std::string& kindName) {
        int n = 0;
        for (Fish* fish : FindObjectsOfType<Fish>())
            if (fish->Type() && fish->Type()->Name() == kindName && !fish->IsCaught()) ++n;
        return n;
    }
    // The gun rig on a bare hull at a point of the sea, with a boat stack of that capacity.
    static Gun* PlaceGunRig(const Vector3& at, int capacity) {
        GameObject* hull = GameObject::Create("TestHull");
        hull->GetTransform().SetPosition(at);
        auto* stack = GameObject::Create("Stack", &hull->GetTransform())->AddComponent<FishStack_Multi>();
        stack->SetCapacity(capacity);
        GameObject* rig = Content::InstantiatePrefab("prefabs/fishing/boat_gun.json", &hull->GetTransform());
        Gun* gun = rig ? rig->GetComponent<Gun>() : nullptr;
        if (gun) gun->SetBoatStack(stack);
        return gun;
    }
};

constexpr int kAreaStock = 14;  // each area's authored stock (prefabs/fishing/fishing_area.json)

TEST_F(FishingLevelTest, TheFirstAreaIsStockedAndTheSecondWaitsForItsUnlock) {
    Step();
    EXPECT_EQ(Swimming("Mackerel"), kAreaStock);
    EXPECT_EQ(Swimming("Tuna"), 0);
    EXPECT_TRUE(At<FishSpawner>("Level/FishingArea1/Spawner")->TypeToSpawn()->IsUnlocked());
    EXPECT_FALSE(At<FishSpawner>("Level/FishingArea2/Spawner") != nullptr &&
                 At<FishSpawner>("Level/FishingArea2/Spawner")->IsActiveAndEnabled());

    UnlockableManager::Instance()->UnlockObject("fishing_area_2");
    Step(2);
    EXPECT_EQ(Swimming("Tuna"), kAreaStock);
    auto* spawner = At<FishSpawner>("Level/FishingArea2/Spawner");
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE(spawner->TypeToSpawn()->IsUnlocked());
}

TEST_F(FishingLevelTest, TheGunRigCatchesFishOfAnAreaIntoTheBoatAndTheAreaWaitsUntilTheBoatLeaves) {
    Step();
    Gun* gun = PlaceGunRig({-14, 0.2f, 42}, 100);
    ASSERT_NE(gun, nullptr);
    auto* spawner = At<FishSpawner>("Level/FishingArea1/Spawner");
    StepSeconds(1.0f);
    EXPECT_TRUE(spawner->IsPlayerInWater()) << "the hull is over the area's water";

    StepSeconds(25.0f);
    EXPECT_GE(gun->BoatStack()->ObjectCount(), 3);
    EXPECT_EQ(statistics.FishCaught("Mackerel"), kAreaStock - spawner->CurrentFishCount());
    EXPECT_EQ(Swimming("Mackerel"), spawner->CurrentFishCount()) << "no refill while the boat is in the water";

    gun->GetTransform().Parent()->SetPosition({0, 0.2f, 24});  // back at the stop
    StepSeconds(0.5f);
    EXPECT_FALSE(spawner->IsPlayerInWater());
    EXPECT_EQ(Swimming("Mackerel"), kAreaStock);
}

}  // namespace
}  // namespace seaside
