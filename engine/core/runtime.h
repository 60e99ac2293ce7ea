#pragma once
// Runtime: the engine's internal bookkeeping behind Application, SceneManager, GameObject and
// Component: the lifecycle calls, the step lists, pending starts and destructions, scenes and the
// frame's hooks. Not for game code. Its implementation is split by concept:
//   runtime.cpp         lifecycle calls, dispatch scopes, the frame, reset
//   destruction.cpp     deferred and immediate destruction
//   instantiation.cpp   deep copies of hierarchies
//   scene_loading.cpp   scenes, persistence across loads, loads by build index
#include <memory>
#include <string>
#include <deque>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/phase_hooks.h"
#include "engine/core/step_list.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace seaside {

class Runtime {
public:
    static Runtime& Get() { return World::Current().GetRuntime(); }

    // Components.
    void OnAttached(Component& component);
    void ActivateHierarchy(GameObject& root);    // root became active in the hierarchy
    void DeactivateHierarchy(GameObject& root);  // root became inactive in the hierarchy
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    // Awake + OnEnable for the given components, in creation order.
    void Awaken(std::vector<Component*>& components);
    void WakeDormant(GameObject& root);
    void ClearDormant(GameObject& root);  // clears the dormant flag below root

    // Callbacks into gameplay (DispatchScope). Outside a frame, destruction and scene loads asked
    // for meanwhile happen when the outermost one returns.
    void BeginDispatch();
    void EndDispatch();
    bool Idle() const { return !inFrame && _dispatching == 0; }
    void FlushIfIdle();

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent, Scene* scene = nullptr);
    Scene& SceneForNewObject(Transform* parent);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void FlushDestruction();
    void MakePersistent(GameObject& object);
    void MoveToScene(GameObject& root, Scene& scene);  // the root with everything below it
    GameObject* Clone(const GameObject& original, Transform* parent, const Vector3* position,
                      const Quaternion* rotation);

    // Scenes.
    bool LoadSceneNow(int buildIndex);
    void UnloadScene(Scene& scene);
    Scene& CreateScene(std::string name, int buildIndex, const SceneBuilder& build, bool* ok);
    std::vector<Scene*> LoadedScenes();

    // Frame.
    void StepFrame(float realDelta);
    // Destroys every scene and object and stops every routine, at once (the world is going).
    void DestroyEverything();
    // Destroys every loaded scene, the persistent one too, and stops every routine (Application::Quit);
    // waits like destruction does.
    void RequestTearDown();

    std::vector<SceneEntry> buildList;
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    std::unique_ptr<Scene> persistentScene;
    std::unique_ptr<Scene> templateScene;
    Scene* activeScene = nullptr;
    Scene* constructing = nullptr;  // the scene whose builder is running
    int pendingLoad = -1;
    int lastLoadedIndex = -1;
    bool inFrame = false;
    bool paused = false;
    bool headless = true;
    int targetFrameRate = -1;
    std::string identifier = "com.seaside.game";
    PhaseHooks hooks;
    Time::Internal::Clock clock;

private:
    // Lifecycle calls, each keeping the step lists right before the component's code runs.
    void CallOnEnable(Component& c);
    void CallOnDisable(Component& c);
    void CallStart(Component& c);
    // Lists the component in the steps it overrides while it has started and is active and enabled.
    void UpdateStepMembership(Component& c);
    void LeaveStepLists(Component& c);

    void TearDown();
    void RunPendingWork();  // destruction, then a requested tear-down or scene load
    void RunStarts();
    void RunFixedStep();
    void CollectActiveComponents(GameObject& object, std::vector<Component*>& out);
    void DisableSubtree(GameObject& object);
    void DestroySubtreeCallbacks(GameObject& object);
    void FreeDestroyed(std::vector<GameObject*>& owners, std::vector<GameObject*>& doomed);

    StepList _fixedUpdates{ComponentStepIndex::FixedUpdate};
    StepList _updates{ComponentStepIndex::Update};
    StepList _lateUpdates{ComponentStepIndex::LateUpdate};
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _startScratch;
    // One list per nesting level of activation (OnEnable may activate further objects), kept so that
    // taking a pooled object from its pool allocates nothing; a deque keeps outer levels in place.
    std::deque<std::vector<Component*>> _activationScratch;
    std::size_t _activationDepth = 0;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::uint64_t _sequence = 0;
    int _dispatching = 0;  // callbacks under way (DispatchScope): destruction outside a frame waits
    bool _flushing = false;
    bool _loadingScene = false;
    bool _tearDownPending = false;
};

}  // namespace seaside
