// Scene start: settings applied at creation, persistent objects kept, the hand-over to gameplay,
// and the privacy page address.
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/tween/tweening.h"
#include "game/framework/scene_start.h"
#include "support/test_world.h"

namespace seaside {
namespace {

class SceneStartTest : public test::WorldTest {};

TEST_F(SceneStartTest, DefaultSettingsAskForSixtyFramesAndReserveTweens) {
    GameSettings settings;
    SceneManager::CreateScene("start", [&](Scene&) {
        auto* init = GameObject::Create("init")->AddComponent<GameSettingsInitializer>();
        // The field is set inside the builder, while the scene is still being made. The
        // expectations follow without a step, so the settings must have been applied by the time
        // CreateScene returns.
        Registry::SetField(*init, "_settings", Ref<GameSettings>(&settings));
        return true;
    });
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Tweening::TweenCapacity(), 512);
    EXPECT_EQ(Tweening::SequenceCapacity(), 128);
}

TEST_F(SceneStartTest, StartSceneHandsOverToGameplayKeepingPersistentObjects) {
    // The position in this list is the scene's index: 0 is the start scene, and its loader
    // component moves on to gameplay.
    SceneManager::SetBuildList({
        {"start",
         [](Scene&) {
             auto* root = GameObject::Create("Persistent");
             // Only the root carries the component, yet the child is later looked up in the
             // persistent scene: the whole subtree is kept.
             root->AddComponent<PersistAcrossScenes>();
             GameObject::Create("Child", &root->GetTransform());
             GameObject::Create("Loader")->AddComponent<GameplaySceneLoader>();
             return true;
         }},
        {"gameplay", [](Scene&) { return GameObject::Create("Level") != nullptr; }},
    });
    SceneManager::LoadScene(0);
    // One frame is enough for the loader to complete the hand-over.
    Step();
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "gameplay");
    EXPECT_NE(SceneManager::ActiveScene()->Find("Level"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene()->Find("Loader"), nullptr);
    EXPECT_NE(SceneManager::PersistentScene().Find("Persistent/Child"), nullptr);
}

TEST_F(SceneStartTest, PrivacyPageIsTheStorePageOfTheRunningAppUnlessOverridden) {
    Application::SetHeadless(true);
    // The space checks escaping: it must appear as %20 in the address.
    Application::SetIdentifier("com.example.fish app");
    SceneManager::CreateScene("s");
    auto* opener = GameObject::Create("o")->AddComponent<PrivacyPolicyUrlOpener>();
    // Set but not yet switched on, so the first call must ignore it and build the address from the
    // identifier.
    Registry::SetField(*opener, "_url", std::string("https://elsewhere.example/privacy"));
    LogCapture log;
    opener->OpenUrl();
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Opening URL: https://store.example.com/store/apps/datasafety?id=com.example.fish%20app"));
    Registry::SetField(*opener, "_overrideUrl", true);
    opener->OpenUrl();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Opening URL: https://elsewhere.example/privacy"));
}

}  // namespace
}  // namespace seaside
