#pragma once
// The application: the frame loop, object creation and destruction, scenes, pause and quit.
// One frame (StepFrame) runs the phases of frame_phase.h in order; docs/architecture.md has the table.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/frame_phase.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/math.h"

namespace seaside {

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
// Ends the run: the app is paused first (so pause handlers save), then every object is destroyed:
// at once outside a frame, else at the end of the frame or once the running callbacks return.
void Quit();
// Destroys the current world (every scene, object and module state) and builds it again (tests).
void Reset();

int TargetFrameRate();
void SetTargetFrameRate(int fps);
const std::string& Identifier();
void SetIdentifier(std::string identifier);
bool IsHeadless();
void SetHeadless(bool headless);

using HookId = std::uint32_t;
// Engine modules (tweens, physics, rendering) plug into the frame's named slots when the world builds
// them, in the declared module order. Hooks of one slot run in the order they were added; hooks are
// the current world's and go with it (Reset).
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
