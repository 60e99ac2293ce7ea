// Balances and upgrade levels across a save and a restart of the start scene: once the way the game
// reloads itself (save, destroy the persistent objects, load the start scene; the data assets stay
// in memory), and once as a fresh launch (new assets read from content, then the same start).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_database.h"
#include "game/economy/boat_stat_upgrade_system.h"
#include "game/economy/float_stat_upgrade_system.h"
#include "game/economy/gun_stat_upgrade_system.h"
#include "game/economy/int_stat_upgrade_system.h"
#include "game/economy/resource_system.h"
#include "tests/game/economy/resource_test_support.h"

namespace seaside {
namespace {

// Keeps the start scene's save objects across the load of the gameplay scene.
class RestartTestPersistentRoot : public Component {
    SEASIDE_TYPE(RestartTestPersistentRoot, Component)
public:
    void Awake() override { DontDestroyOnLoad(gameObject()); }
};

// Moves from the start scene to the gameplay scene at its first frame.
class RestartTestGameplayLoader : public Component {
    SEASIDE_TYPE(RestartTestGameplayLoader, Component)
public:
    void Start() override { SceneManager::LoadScene(1); }
};

// The level's economy assets, as one launch of the app loads them.
struct LevelEconomy {
    AssetDatabase assets{SEASIDE_DEFAULT_CONTENT_DIR};
    template <class T>
    T* Load(const std::string& path) {
        std::vector<ContentError> errors;
        T* asset = dynamic_cast<T*>(assets.Load("assets/economy/" + path, errors));
        EXPECT_NE(asset, nullptr) << ContentErrors::Join(errors);
        return asset;
    }
    ResourceSystem* resources = Load<ResourceSystem>("resource_system.json");
    Resource* money = Load<Resource>("money.json");
    Resource* xp = Load<Resource>("xp.json");
    BoatStatUpgradeSystem* boat = Load<BoatStatUpgradeSystem>("boat_stat_upgrades.json");
    GunStatUpgradeSystem* gun = Load<GunStatUpgradeSystem>("gun_stat_upgrades.json");
    IntStatUpgradeSystem* ints = Load<IntStatUpgradeSystem>("int_stat_upgrades.json");
    FloatStatUpgradeSystem* floats = Load<FloatStatUpgradeSystem>("float_stat_upgrades.json");

    std::vector<Object*> Subsystems() const { return {resources, boat, gun, ints, floats}; }
};

// Everything a restart must not replay: balance changes, stat changes and purchases.
struct ReplayWatch {
    int events = 0;
    void Count() { ++events; }
    void Count(int) { ++events; }
    void Count(BoatStat) { ++events; }
};

class UpgradeRestartTest : public test::SaveChainTest {
protected:
    void SetUp() override {
        SaveChainTest::SetUp();
        level = std::make_unique<LevelEconomy>();
        SetBuildList();
    }

    // A fresh world forgets the build list.
    void SetBuildList() {
        SceneManager::SetBuildList(
            {{"start", [this](Scene&) { return BuildStart(); }}, {"gameplay", [](Scene&) {
                                                                      GameObject::Create("gameplay");
                                                                      return true;
                                                                  }}});
    }

    bool BuildStart() {
        persistent = GameObject::Create("persistent");
        persistent->AddComponent<RestartTestPersistentRoot>();
        persistent->AddComponent<InternalSaveHandler>();
        persistent->AddComponent<SaveManager>();
        auto* database = persistent->AddComponent<GameDatabase>();
        const std::vector<Object*> subsystems = level->Subsystems();
        EXPECT_TRUE(Registry::SetField(*database, "_databaseSubsystemObjects",
                                       std::vector<Ref<Object>>(subsystems.begin(), subsystems.end())));
        GameObject::Create("loader")->AddComponent<RestartTestGameplayLoader>();
        return true;
    }

    void Launch() {
        SceneManager::LoadScene(0);
        Step(2);  // the start scene downloads and requests the gameplay scene, which is built
        ASSERT_NE(SceneManager::ActiveScene(), nullptr);
        ASSERT_EQ(SceneManager::LastLoadedBuildIndex(), 1);
    }

    // Reload as the game does it: save, drop the persistent objects, start over from scene 0.
    void Reload() {
        SaveManager::ForceSave();
        Destroy(persistent);
        Launch();
    }

    // Earns, buys a boat and a carry capacity level, and saves.
    void Play() {
        level->money->SetAmount(1000);
        level->xp->SetAmount(40);
        level->boat->Upgrades().at(0).GetUpgradeAgent().Upgrade();  // 200
        level->ints->Upgrades().at(0).GetUpgradeAgent().Upgrade();  // 150
        ASSERT_EQ(level->money->Amount(), 650);
    }

    void ExpectPlayedState() {
        EXPECT_EQ(level->money->Amount(), 650);
        EXPECT_EQ(level->xp->Amount(), 40);
        auto& boat = level->boat->Upgrades().at(0);
        EXPECT_EQ(boat.CurrentUpgradeIndex(), 1);
        EXPECT_EQ(boat.Stat()->Value(), boat.UpgradeList()[1].UpgradeValue());
        auto& carry = level->ints->Upgrades().at(0);
        EXPECT_EQ(carry.CurrentUpgradeIndex(), 1);
        EXPECT_EQ(carry.Stat()->Value(), carry.UpgradeList()[1].UpgradeValue());
        EXPECT_EQ(level->gun->Upgrades().at(0).CurrentUpgradeIndex(), 0);
        EXPECT_EQ(carry.GetUpgradeAgent().NextUpgradePrice(), carry.UpgradeList()[2].Price());
        EXPECT_FALSE(SaveManager::IsDirty()) << "restoring changes nothing that needs saving";
    }

    std::unique_ptr<LevelEconomy> level;
    GameObject* persistent = nullptr;
};

TEST_F(UpgradeRestartTest, ReloadOfTheStartSceneRestoresEverythingAndReplaysNothing) {
    Launch();
    Play();
    ReplayWatch watch;
    level->money->AmountChanged.Subscribe(&watch, &ReplayWatch::Count);
    level->boat->Upgrades().at(0).Stat()->ValueChanged.Subscribe(&watch, &ReplayWatch::Count);
    level->ints->Upgrades().at(0).GetUpgradeAgent().OnUpgrade.Subscribe(&watch, &ReplayWatch::Count);

    Reload();
    EXPECT_EQ(level->money->AmountChanged.Count(), 1u)
        << "the download dropped every earlier listener; only the resource system's relay is back";
    ExpectPlayedState();
    EXPECT_EQ(watch.events, 0);

    level->money->SetAmount(level->money->Amount() + 1);
    EXPECT_TRUE(SaveManager::IsDirty()) << "the restarted database follows the balances again";
}

TEST_F(UpgradeRestartTest, FreshLaunchReadsTheSavedBalancesAndLevels) {
    Launch();
    Play();
    SaveManager::ForceSave();

    Relaunch();
    SetBuildList();
    level = std::make_unique<LevelEconomy>();  // the authored values, as a new process has them
    ASSERT_EQ(level->boat->Upgrades().at(0).CurrentUpgradeIndex(), 0);
    Launch();
    ExpectPlayedState();
}

}  // namespace

SEASIDE_REGISTER(RestartTestPersistentRoot) {}
SEASIDE_REGISTER(RestartTestGameplayLoader) {}

}  // namespace seaside
