#pragma once
// The real level from content/, started as the game starts it (the start scene hands over to the
// gameplay scene), in a test world with a fresh data directory. Shared by the tests that play the
// real level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "game/persistence/save_test_world.h"

namespace seaside::test {

class RealLevelTest : public SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        StartLevel();
    }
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

    // The component T on the gameplay scene's object at path, or nullptr.
    template <class T>
    static T* At(const std::string& path) {
        GameObject* object = SceneManager::ActiveScene()->Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace seaside::test
