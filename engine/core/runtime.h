#pragma once
// Runtime: the engine's internal bookkeeping behind Application, SceneManager, GameObject and
// Component: the ordered component list, pending starts and destructions, scenes and hooks.
// Not for game code.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/application.h"

namespace seaside {

class Runtime {
public:
    static Runtime& Get();

    // Components.
    void OnAttached(Component& component);
    void ActivateHierarchy(GameObject& root);    // root became active in the hierarchy
    void DeactivateHierarchy(GameObject& root);  // root became inactive in the hierarchy
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    // Awake + OnEnable for the given components, in creation order.
    void Awaken(std::vector<Component*>& components);
    void WakeDormant(GameObject& root);
    void ClearDormant(GameObject& root);  // clears the dormant flag below root and awakens what is active

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent, Scene* scene = nullptr);
    Scene& SceneForNewObject(Transform* parent);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void FlushDestruction();
    // Destruction requested outside a frame happens at once, unless callbacks are running
    // (DispatchScope); then it happens when the outermost one returns, with a requested scene load.
    void FlushIfIdle();
    void BeginDispatch();
    void EndDispatch();
    bool Idle() const { return !inFrame && _dispatching == 0; }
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
    void RunHooks(FramePhase phase);
    void Reset();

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

    struct Hook {
        Application::HookId id;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<Hook> hooks;
    Application::HookId nextHookId = 1;

private:
    void MergeAdded();
    void RunStarts();
    void CompactLists();
    void CollectActiveComponents(GameObject& object, std::vector<Component*>& out);
    void DisableSubtree(GameObject& object);
    void DestroySubtreeCallbacks(GameObject& object);

    std::vector<Component*> _live;  // sorted by (creation order, sequence); the update list
    std::vector<Component*> _added;  // attached since the last merge
    std::vector<Component*> _mergeScratch;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _startScratch;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::uint64_t _sequence = 0;
    int _dispatching = 0;  // callbacks under way (DispatchScope): destruction outside a frame waits for them
    bool _needsCompaction = false;
    bool _loadingScene = false;
};

}  // namespace seaside
