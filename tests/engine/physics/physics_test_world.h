/*
 * Colliders are built on objects that can carry a recorder, and every recorder appends what it
 * hears to one shared log. A test changes the world, calls FixedStep, then compares TakeLog with
 * the lines it expects; taking also empties the log, so each comparison covers just what happened
 * since the last one. The log is global, so the fixture clears it around every test.
 */
#pragma once
// Objects with colliders made in code, and a component that writes down the trigger notifications
// its object hears ("enter A<-B": A heard B enter).
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "support/test_world.h"

namespace seaside::test {

// Being inline, this is one log for all sources that include the header; recorders reach it
// without knowing the fixture.
inline std::vector<std::string> g_triggerLog;

class PtRecorder : public Component {
    SEASIDE_TYPE(PtRecorder, Component)

public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) {
        g_triggerLog.push_back(std::string(what) + " " + GetGameObject().Name() + "<-" +
                               other.GetGameObject().Name());
    }
};

class PhysicsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_triggerLog.clear();
        SceneManager::CreateScene("physics");
    }
    void TearDown() override {
        // Tearing down the world comes first, so exits recorded while objects leave it are cleared
        // too.
        WorldTest::TearDown();
        g_triggerLog.clear();
    }

    static GameObject* Object(const std::string& name, const Vector3& position, bool record = true) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        // Added before the collider or any handler a test attaches later, so the recorder comes
        // first among them.
        if (record) object->AddComponent<PtRecorder>();
        return object;
    }
    static BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size,
                            bool trigger, bool record = true) {
        auto* box = Object(name, position, record)->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    static SphereCollider* Sphere(const std::string& name, const Vector3& position, float radius,
                                  bool trigger, bool record = true) {
        auto* sphere = Object(name, position, record)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        return sphere;
    }
    // One physics step and its dispatch (a frame of exactly one fixed step).
    static void FixedStep() { Step(1, 0.02f); }
    static std::vector<std::string> TakeLog() {
        std::vector<std::string> log;
        // The swap empties the global log without copying its strings; a second call straight
        // after returns nothing.
        log.swap(g_triggerLog);
        return log;
    }
};

}  // namespace seaside::test
