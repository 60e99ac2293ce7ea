#pragma once
// The real level, loaded from content/, driven as a player would: touches on the screen hold the
// joystick. Shared by the characters' scenario tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/io/data_directory.h"
#include "engine/io/json.h"
#include "engine/ui/joystick.h"
#include "game/characters/character_controller_destination.h"
#include "game/characters/character_controller_direction.h"
#include "game/level_test_world.h"
#include "game/persistence/internal_save_handler.h"
#include "game/persistence/save_manager.h"

namespace seaside::test {

class CharacterLevelTest : public RealLevelTest {
protected:
    void SetUp() override {
        RealLevelTest::SetUp();
        if (HasFatalFailure()) return;
        player = At<CharacterControllerDirection>("Player");
        walker = At<CharacterControllerDestination>("Walker");
        joystick = At<Joystick>("HUD/Joystick");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(walker, nullptr);
        ASSERT_NE(joystick, nullptr);
        screenCentre = Camera::Main()->ViewportSize() * 0.5f;
    }

    // A finger comes down at the screen's centre (taking the stick) and moves to push it by `push`
    // (a stick direction, 1 = full deflection); one frame each.
    void HoldStick(const Vector2& push) {
        Input::State().TouchDown(kFinger, screenCentre);
        Step();
        Input::State().TouchMove(kFinger, screenCentre + push * joystick->Radius());
        Step();
    }
    void MoveStick(const Vector2& push) { Input::State().TouchMove(kFinger, screenCentre + push * joystick->Radius()); }
    void ReleaseStick() { Input::State().TouchUp(kFinger, screenCentre); }

    Vector3 PlayerFeet() const { return player->GetTransform().Position() - Vector3{0, 1, 0}; }

    // Pushes the stick toward a point of the ground for as long as the walk takes at the player's
    // base speed (5 units a second), then lets go.
    void WalkTo(const Vector3& target) {
        const Vector3 offset = target - PlayerFeet();
        const Vector2 flat{offset.x, offset.z};
        HoldStick(glm::normalize(flat));
        StepSeconds(glm::length(flat) / 5.0f);
        ReleaseStick();
        Step();
    }
    // Quits and starts again from a save in which these unlockables are bought (as a player who
    // bought them in an earlier session).
    void RestartWithUnlocked(std::initializer_list<const char*> ids) {
        SaveManager::ForceSave();
        InternalSaveHandler::WaitForBackgroundWrite();
        const std::string path = DataDirectory::Path() + "/" + InternalSaveHandler::SaveFileName;
        Json save = Json::parse(ReadFileBytes(path));
        for (const char* id : ids) save["unlockableData"][id] = Json{{"Unlocked", true}};
        WriteFileBytes(path, save.dump(2));
        Relaunch();
        Content::Close();
        StartLevel();
        player = At<CharacterControllerDirection>("Player");
        walker = At<CharacterControllerDestination>("Walker");
        joystick = At<Joystick>("HUD/Joystick");
    }
    // The world position of the gameplay scene's object at path (the origin, and a failure, when
    // there is none).
    static Vector3 PositionOf(const std::string& path) {
        GameObject* object = SceneManager::ActiveScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetTransform().Position() : Vector3{0, 0, 0};
    }

    static constexpr int kFinger = 7;
    CharacterControllerDirection* player = nullptr;
    CharacterControllerDestination* walker = nullptr;
    Joystick* joystick = nullptr;
    Vector2 screenCentre{0, 0};
};

}  // namespace seaside::test
