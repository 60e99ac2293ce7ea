#pragma once
// Small character worlds built from code: a floor and walls of box colliders, a walking body with a
// direction controller, a main camera, a navigation mesh with walkers.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_body.h"
#include "engine/physics/collider.h"
#include "game/characters/character_controller_direction.h"
#include "engine/navigation/navigation_fixture.h"

namespace seaside::test {

class CharacterTest : public NavigationTest {
protected:
    static BoxCollider* Solid(const char* name, const Vector3& center, const Vector3& size) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(center);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A floor whose top is at y = 0.
    static BoxCollider* Floor(float half = 20.0f) { return Solid("Floor", {0, -0.5f, 0}, {2 * half, 1, 2 * half}); }

    // A capsule body standing with its feet at `feet`, driven by a direction controller at speed 5.
    static CharacterControllerDirection* Walker(const Vector3& feet, const char* name = "Player") {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(feet + Vector3{0, 1, 0});
        auto* body = object->AddComponent<CharacterBody>();
        auto* controller = object->AddComponent<CharacterControllerDirection>();
        controller->SetBody(body);
        controller->SetBaseMoveSpeed(5.0f);
        return controller;
    }

    static Camera* MainCamera(float yawDegrees) {
        GameObject* object = GameObject::Create("MainCamera");
        object->SetTag(Camera::MainCameraTag);
        object->GetTransform().SetPosition({0, 10, -10});
        object->GetTransform().SetEulerAngles({50, yawDegrees, 0});
        return object->AddComponent<Camera>();
    }

    static Vector3 Feet(const Component* c) { return c->GetTransform().Position() - Vector3{0, 1, 0}; }
};

}  // namespace seaside::test
