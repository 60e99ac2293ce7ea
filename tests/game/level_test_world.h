#pragma once
// The real level from content/, started as the game starts it (the start scene hands over to the
// gameplay scene), in a test world with a fresh data directory. Shared by the tests that play the
// real level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "game/economy/unlockable_manager.h"
#include "game/framework/value_asset.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/save_test_world.h"

namespace seaside::test {

class RealLevelTest : public SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        StartLevel();
        if (HasFatalFailure() || UnlockedAtStart().empty()) return;
        if (RestartAfterUnlocking()) return RestartWithUnlocked(UnlockedAtStart());
        for (const std::string& id : UnlockedAtStart()) UnlockableManager::Instance()->UnlockObject(id);
    }
    // What the test's player has bought before the test begins (a fixture that needs a later state
    // of the shop lists it); the level starts from a save that holds them.
    virtual std::vector<std::string> UnlockedAtStart() const { return {}; }
    // False: they are unlocked in the running level instead, as paying their spots would.
    virtual bool RestartAfterUnlocking() const { return true; }
    void TearDown() override {
        SaveWorldTest::TearDown();
        Content::Close();
    }

    // Opens the content and runs until the gameplay scene is the active one.
    void StartLevel() {
        std::vector<ContentError> errors;
        ASSERT_TRUE(Content::Open(Content::DefaultDirectory(), errors)) << ContentErrors::Join(errors);
        EnterGameplay();
    }
    // Builds the start scene, which hands over to the gameplay scene within its first frames.
    static void EnterGameplay() {
        ASSERT_TRUE(SceneManager::LoadScene(0));
        Step(3);
        ASSERT_EQ(SceneManager::ActiveScene()->Name(), "gameplay");
    }

    // Unlocks ids as their spots would, saves, and builds the level again from that save.
    static void RestartWithUnlocked(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) UnlockableManager::Instance()->UnlockObject(id);
        SaveManager::ForceSave();
        DestroyImmediate(SceneManager::PersistentScene().Find("Persistent"));
        EnterGameplay();
    }

    // The price of an unlock spot of the level, read from its price asset ("spot_cooking_place").
    static int SpotPrice(const std::string& spot) {
        const IntAsset* price = Content::Load<IntAsset>("assets/carry/prices/" + spot + ".json");
        EXPECT_NE(price, nullptr) << spot;
        return price ? price->Value() : 0;
    }

    // The component T on the gameplay scene's object at path, or nullptr.
    template <class T>
    static T* At(const std::string& path) {
        GameObject* object = SceneManager::ActiveScene()->Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace seaside::test
