#pragma once
// The application: the frame loop, object creation and destruction, scenes, pause and quit.
//
// One frame (StepFrame):
//   1. fixed steps, 0..n: FixedUpdate, fixed-step hooks (physics), routines waiting for a fixed step
//   2. Start of components that have not started yet
//   3. Update
//   4. routines (next frame, seconds, real-time seconds, conditions)
//   5. tween hooks
//   6. LateUpdate
//   7. render hooks
//   8. routines waiting for the end of the frame
//   9. deferred destruction, then a requested scene load
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/math.h"

namespace seaside {

// Named slots of one frame, in the order they run (docs/architecture.md has the whole table).
// Engine modules plug into a slot with AddPhaseHook. Reset hooks run when Application::Reset tears
// the world down, before any object goes.
enum class FramePhase {
    Input,            // the driver's InputState is read
    FixedStep,        // per fixed step, after FixedUpdate: the physics step
    TriggerDispatch,  // per fixed step, after the physics step: buffered trigger enters and exits
    Navigation,       // after routines: crowd agents move
    Animation,        // animators advance
    Tweens,           // tweens advance
    CameraBrain,      // after LateUpdate: the brain picks and blends virtual cameras
    Render,           // render extraction: the draw list is filled
    EndOfFrame,       // after routines waiting for the end of the frame
    Reset
};

// Builds a scene's objects. Objects created while it runs stay dormant until it returns; then every
// component of an active object runs Awake and OnEnable in creation order. False reports a failure.
using SceneBuilder = std::function<bool(Scene&)>;

struct SceneEntry {
    std::string name;
    SceneBuilder build;
};

namespace Application {
// Runs one frame of the given real duration in seconds.
void StepFrame(float realDeltaSeconds);
bool InFrame();

// Platform pause (sent to the background) and resume: OnApplicationPause to every active component.
void SetPaused(bool paused);
bool IsPaused();
// Ends the run: the app is paused first (so pause handlers save), then every object is destroyed.
void Quit();
// Destroys every scene and object at once and resets the clocks: a fresh world (tests).
void Reset();

int TargetFrameRate();
void SetTargetFrameRate(int fps);
const std::string& Identifier();
void SetIdentifier(std::string identifier);
bool IsHeadless();
void SetHeadless(bool headless);

using HookId = std::uint32_t;
// Engine systems (tweens, physics, rendering) plug into the frame through hooks.
HookId AddPhaseHook(FramePhase phase, std::function<void()> hook);
void RemovePhaseHook(HookId id);
}  // namespace Application

namespace SceneManager {
void SetBuildList(std::vector<SceneEntry> scenes);
int BuildListSize();
// Loads a scene of the build list, replacing every loaded scene; persistent objects stay. Inside a
// frame it takes effect at the frame's end; outside one it happens at once. False for a bad index or
// a builder that failed (logged).
bool LoadScene(int buildIndex);
// Builds an extra scene from code and makes it the active one (tests and tools).
Scene& CreateScene(std::string name, const SceneBuilder& build = {});
Scene* ActiveScene();
std::vector<Scene*> LoadedScenes();  // persistent objects' scene included
Scene& PersistentScene();
// A holding scene for templates (prefabs): never updated, objects stay dormant.
Scene& TemplateScene();
int LastLoadedBuildIndex();
}  // namespace SceneManager

// Destruction takes effect at the end of the frame (or at once outside a frame).
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
// Marks a root object (with everything below it) as persistent across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Deep copy of a hierarchy: components are created fresh with their authored fields copied;
// references inside the copied hierarchy point to the copies.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original.GetGameObject(), position, rotation, parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original.GetGameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

// Every component that is a T in the loaded scenes (persistent ones included), in creation order.
void FindObjectsOfType(const TypeInfo& type, std::vector<Component*>& out, bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& object : scene->Objects()) {
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            object->GetComponents(out);
        }
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& object : scene->Objects()) {
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            if (T* found = object->template GetComponent<T>()) return found;
        }
    return nullptr;
}

}  // namespace seaside
