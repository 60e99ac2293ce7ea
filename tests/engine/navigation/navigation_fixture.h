/*
 * Each helper creates an object, places it by its centre and only then adds the navigation
 * component, which it returns for further tuning. SetUp gives every test its own scene on top of
 * the base world. A test lays out ground and obstacles, adds an agent, and lets WalkUntilStopped
 * advance the frames until that agent has no path left.
 */
#pragma once
// Small walkable worlds built from code: a ground plane, obstacle boxes, agents.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_mesh_walkable.h"
#include "engine/navigation/navigation_world.h"
#include "support/test_world.h"

namespace seaside::test {

class NavigationTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("navigation");
    }

    static NavMeshWalkable* Ground(const Vector3& center, const Vector3& size, const char* name = "Ground") {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(center);
        auto* walkable = object->AddComponent<NavMeshWalkable>();
        walkable->SetSize(size);
        return walkable;
    }
    static NavMeshObstacle* Obstacle(const Vector3& center, const Vector3& size) {
        GameObject* object = GameObject::Create("Obstacle");
        object->GetTransform().SetPosition(center);
        auto* obstacle = object->AddComponent<NavMeshObstacle>();
        obstacle->SetSize(size);
        return obstacle;
    }
    static NavMeshSurface* Surface() { return GameObject::Create("Surface")->AddComponent<NavMeshSurface>(); }
    static NavMeshAgent* Agent(const Vector3& position, const char* name = "Walker") {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }
    static Vector3 Position(const NavMeshAgent* agent) { return agent->GetTransform().Position(); }
    // Height is ignored: (0, 0, 0) and (3, 9, 4) are 5 apart.
    static float FlatDistance(const Vector3& a, const Vector3& b) {
        return glm::length(Vector2{a.x - b.x, a.z - b.z});
    }

    // Steps until the agent has stopped with no path, or maxSeconds passed. True when it stopped.
    static bool WalkUntilStopped(const NavMeshAgent* agent, float maxSeconds = 20.0f) {
        // The limit is simulated time in whole frames, the fraction dropped; one shorter than a
        // frame steps nothing and returns false.
        for (int frame = 0; frame < static_cast<int>(maxSeconds / FrameTime); ++frame) {
            Step();
            // While a path is pending there may be none to follow yet, so HasPath alone could end
            // the walk before it starts. True does not prove the agent arrived.
            if (!agent->PathPending() && !agent->HasPath()) return true;
        }
        return false;
    }
};

}  // namespace seaside::test
