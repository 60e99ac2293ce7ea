#pragma once
// The real level with the boat at its stop, played through the joystick: the fixture of the boat's
// scenario tests. Board() walks the player onto the boarding volume and waits until it sits aboard.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "game/characters/character_level_world.h"
#include "game/fishing/vehicles/car.h"
#include "game/fishing/vehicles/driver.h"

namespace seaside::test {

class BoatLevelTest : public CharacterLevelTest {
protected:
    void SetUp() override {
        CharacterLevelTest::SetUp();
        if (HasFatalFailure()) return;
        boat = At<Car>("Level/BoatDock/Boat");
        driver = At<Driver>("Player");
        ASSERT_NE(boat, nullptr);
        ASSERT_NE(driver, nullptr);
        seat = SceneManager::ActiveScene()->Find("Level/BoatDock/Boat/Hull/Seat");
        boatCamera = SceneManager::ActiveScene()->Find("Level/BoatDock/BoatCamera");
        ASSERT_NE(seat, nullptr);
        ASSERT_NE(boatCamera, nullptr);
    }

    // Holds the stick (already taken) until `done` holds or `seconds` pass; true when done.
    template <class Done>
    bool SteerUntil(const Vector2& push, float seconds, Done&& done) {
        MoveStick(push);
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    Vector3 BoatAt() const { return boat->GetTransform().Position(); }

    // Walks north onto the boarding volume and waits there until the player sits in the boat.
    void Board() {
        HoldStick({0, 1});
        ASSERT_TRUE(SteerUntil({0, 1}, 6, [&] { return PlayerFeet().z > 17.6f; }));
        MoveStick({0, 0});
        ASSERT_TRUE(SteerUntil({0, 0}, 3, [&] { return seat->ActiveSelf(); }));
    }

    Car* boat = nullptr;
    Driver* driver = nullptr;
    GameObject* seat = nullptr;
    GameObject* boatCamera = nullptr;
};

}  // namespace seaside::test
