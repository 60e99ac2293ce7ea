// A restart: unlock objects and reach a level, save, start again from the start scene (a new launch,
// or the in-game reload), and find every unlock state and the level restored, with nothing replayed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/framework/resource.h"
#include "game/economy/resource_system.h"
#include "game/economy/unlockable_object.h"
#include "game/economy/xp_manager.h"
#include "game/framework/scene_start.h"
#include "game/persistence/game_database.h"
#include "game/persistence/scene_objects_data_loader.h"
#include "unlockable_test_world.h"

namespace seaside {
namespace {

using test::Unlockable;

// Plays a short session, restarts it in one of two ways and checks that the save alone brings back
// the unlocks and the level. A start scene builds the persistent objects and leads to a gameplay
// scene, whose objects report into four lists: level-ups, loaded unlocks, run-time unlocks and
// direct unlocks. The resource, level table and unlockable database are fixture members that
// outlive both runs, while scene objects and managers are built anew. The lists are emptied
// between the runs, so what they hold afterwards belongs to the second run.
enum class Restart { NewLaunch, InGameReload };
// gtest finds this by argument-dependent lookup when it prints a parameter, so it has to stay in
// the namespace of the enum.
void PrintTo(Restart restart, std::ostream* out) {
    *out << (restart == Restart::NewLaunch ? "NewLaunch" : "InGameReload");
}

class UnlockableXpRestartTest : public test::SaveWorldTest, public ::testing::WithParamInterface<Restart> {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        Registry::SetField(xp, "_id", std::string("xp"));
        Registry::SetField(resources, "resources", std::vector<Ref<Resource>>{&xp});
        levels.SetXpResource(&xp);
        // Level index 1 needs 100 xp and unlocks "Harbour"; index 2 needs 250 and unlocks
        // "Lighthouse".
        levels.SetLevels({{0, {}}, {100, {"Harbour"}}, {250, {"Lighthouse"}}});
        // "Coast" starts unlocked. "ShopSign" has one group of two ids, so it opens only once both
        // "Shop" and "Harbour" are unlocked.
        database.SetUnlockables({Unlockable("Coast", true), Unlockable("Harbour"), Unlockable("Shop"),
                                 Unlockable("ShopSign", false, {{"Shop", "Harbour"}}),
                                 Unlockable("Lighthouse")});
    }

    // The persistent objects of the start scene, and the loader of the gameplay scene.
    bool BuildStart() {
        GameObject* persistent = GameObject::Create("Persistent");
        // Keeps the save and unlock components alive when the start scene gives way to the
        // gameplay scene.
        persistent->AddComponent<PersistAcrossScenes>();
        Registry::SetField(*persistent->AddComponent<InternalSaveHandler>(), "_dbVersionCode",
                           std::string("1"));
        persistent->AddComponent<SaveManager>();
        auto* gameDatabase = persistent->AddComponent<GameDatabase>();
        Registry::SetField(*gameDatabase, "_databaseSubsystemObjects", std::vector<Ref<Object>>{&resources});
        // Added after the save handler, because the manager reads the saved states when it is
        // created.
        persistent->AddComponent<UnlockableManager>()->SetUnlockableDatabase(&database);
        GameObject::Create("SceneLoader")->AddComponent<GameplaySceneLoader>();
        return true;
    }

    bool BuildGameplay() {
        GameObject::Create("Loader")->AddComponent<SceneObjectsDataLoader>();
        auto* manager = GameObject::Create("XPManager")->AddComponent<XPManager>();
        manager->SetLevelData(&levels);
        // One entry for each of the three levels; the list has to be sized before the loop
        // attaches listeners by index.
        manager->LevelUpEvents().resize(3);
        for (int i = 0; i < 3; ++i)
            manager->LevelUpEvents()[i].OnLevelUp.AddListener(SubscriptionKey::Of(this, i),
                                                              [this, i] { levelUps.push_back(i); });
        // "Shop" has no object in this scene, so its unlock shows in the manager and through
        // "ShopSign" but never in the loaded or runtime lists.
        for (const char* id : {"Coast", "Harbour", "ShopSign", "Lighthouse"}) {
            auto* object = GameObject::Create(id)->AddComponent<UnlockableObject>();
            object->SetUnlockableId(id);
            object->OnUnlocked_Loaded.AddListener(SubscriptionKey::Of(this, 100),
                                                  [this, id] { loaded.push_back(id); });
            object->OnUnlocked_Runtime.AddListener(SubscriptionKey::Of(this, 101),
                                                   [this, id] { runtime.push_back(id); });
        }
        return true;
    }

    // Loads the start scene and runs into the gameplay scene, watching direct unlocks from the start.
    void StartGame() {
        SceneManager::SetBuildList({{"start", [this](Scene&) { return BuildStart(); }},
                                    {"gameplay", [this](Scene&) { return BuildGameplay(); }}});
        SceneManager::LoadScene(0);
        // LoadScene has already built the start scene, so the manager exists here. Subscribing
        // before the steps lets the list catch an unlock replayed on the way into the gameplay
        // scene.
        UnlockableManager::Instance()->ObjectUnlocked.Subscribe(
            SubscriptionKey::Of(this), [this](const std::string& id) { direct.push_back(id); });
        Step(2);
        ASSERT_NE(XPManager::Instance(), nullptr) << "the gameplay scene is running";
    }

    void RestartGame() {
        if (GetParam() == Restart::NewLaunch) {
            Application::Quit();  // the app is paused first, which saves at once
            Relaunch();
            // The xp object survives the simulated launch, so its old 120 is overwritten with a
            // value the test never saves. Finding 120 again then proves that it was read back.
            xp.InitializeValue(-1);  // a new launch knows only what the save holds
        } else {
            SaveManager::ForceSave();  // the reload saves first, then starts over
            // StartGame builds another "Persistent" object, so the old one has to go first or two
            // sets of managers would exist.
            Destroy(SceneManager::PersistentScene().Find("Persistent"));
        }
        // Cleared after the old run has ended and before the new one starts, so nothing from the
        // first run is mistaken for a replay.
        levelUps.clear();
        loaded.clear();
        runtime.clear();
        direct.clear();
        StartGame();
    }

    // The name must be one that the gameplay scene creates, as the result of Find is used without
    // a check.
    static bool Shown(const char* name) { return SceneManager::ActiveScene()->Find(name)->ActiveSelf(); }

    Resource xp;
    ResourceSystem resources;
    XPLevelData levels;
    UnlockableDatabase database;
    std::vector<int> levelUps;
    std::vector<std::string> loaded, runtime, direct;
};

TEST_P(UnlockableXpRestartTest, StatesAndLevelComeBackWithNothingReplayed) {
    StartGame();
    // 120 lies between the thresholds 100 and 250, so the level index becomes 1 and "Harbour"
    // unlocks. Unlocking "Shop" next completes the pair that "ShopSign" waits for.
    xp.SetAmount(120);
    UnlockableManager::Instance()->UnlockObject("Shop");
    ASSERT_EQ(XPManager::Instance()->CurrentLevelIndex(), 1);
    ASSERT_EQ(runtime, (std::vector<std::string>{"Harbour", "ShopSign"}));

    RestartGame();

    EXPECT_EQ(xp.Amount(), 120);
    EXPECT_EQ(XPManager::Instance()->CurrentLevelIndex(), 1);
    UnlockableManager& unlockables = *UnlockableManager::Instance();
    for (const char* id : {"Coast", "Harbour", "Shop", "ShopSign"})
        EXPECT_TRUE(unlockables.IsObjectUnlocked(id)) << id;
    EXPECT_FALSE(unlockables.IsObjectUnlocked("Lighthouse"));
    EXPECT_TRUE(Shown("Harbour") && Shown("ShopSign") && !Shown("Lighthouse"));
    // "Coast" counts as loaded although nobody unlocked it, because being unlocked by default is
    // reported the same way as a restored state.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Coast", "Harbour", "ShopSign"}));
    EXPECT_TRUE(runtime.empty()) << "restored unlocks are not run-time unlocks";
    EXPECT_TRUE(levelUps.empty()) << "a reached level does not level up again";
    EXPECT_TRUE(direct.empty()) << "no unlock is replayed";

    // Shows that the restored game still moves on: reaching 250 fires index 2 alone, without
    // repeating index 1, and opens "Lighthouse" as a run-time unlock.
    xp.SetAmount(250);
    EXPECT_EQ(levelUps, (std::vector<int>{2}));
    EXPECT_EQ(runtime, (std::vector<std::string>{"Lighthouse"}));
    SaveManager::ForceSave();
    const Json saved = SaveJson();
    EXPECT_EQ(saved["lastSavedXpLevelIndex"], 2);
    EXPECT_EQ(saved["unlockableData"]["Lighthouse"], (Json{{"Unlocked", true}}));
    EXPECT_EQ(saved["gameData"]["resourceData"]["resources"]["xp"], 250);
}

INSTANTIATE_TEST_SUITE_P(Restart, UnlockableXpRestartTest,
                         ::testing::Values(Restart::NewLaunch, Restart::InGameReload), [](const auto& info) {
                             // These names become part of the test names, where gtest accepts no
                             // spaces and no duplicates.
                             return info.param == Restart::NewLaunch ? "NewLaunch" : "InGameReload";
                         });

}  // namespace
}  // namespace seaside
