// Scenes: building one from its builder, unloading, loads by build index and the persistent scene.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace seaside {

std::vector<Scene*> Runtime::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes) out.push_back(s.get());
    if (persistentScene) out.push_back(persistentScene.get());
    return out;
}

// The pending flag keeps a root from being queued twice. The flush happens here rather than later
// because LoadSceneNow clears the scene list right after its unload calls.
void Runtime::UnloadScene(Scene& scene) {
    for (GameObject* root : scene.RootObjects()) {
        if (!root->_destroyPending) {
            root->_destroyPending = true;
            _destroyObjects.push_back(root);
        }
    }
    FlushDestruction();
}

// ok is written without a check, so it must point to a bool. A false result undoes nothing: the
// scene stays in the list and active, and its components are still awakened.
Scene& Runtime::CreateScene(std::string name, int buildIndex, const SceneBuilder& build, bool* ok) {
    scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    Scene* scene = scenes.back().get();
    activeScene = scene;
    // Saved and restored so that a CreateScene call nested in a builder hands construction back to
    // the outer scene.
    Scene* previous = constructing;
    constructing = scene;
    *ok = build ? build(*scene) : true;
    constructing = previous;

    // Objects the builder made persistent left the scene but belong to this construction too.
    std::vector<GameObject*> roots = scene->RootObjects();
    // The persistent scene outlives loads and may hold objects from earlier ones, so the dormant
    // test picks out the roots that still need this step.
    if (persistentScene)
        for (auto& object : persistentScene->_objects)
            if (object->_dormant && !object->GetTransform().Parent()) roots.push_back(object.get());
    std::vector<Component*> components;
    // Components of all roots are collected before the first one is awakened, so Awaken receives
    // them as one batch.
    for (GameObject* root : roots) {
        ClearDormant(*root);
        CollectActiveComponents(*root, components);
    }
    Awaken(components);
    return *scene;
}

bool Runtime::LoadSceneNow(int buildIndex) {
    // Checked before anything is unloaded, so a bad index leaves the current scenes as they were.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size())) {
        Log::Error("There is no scene with build index " + std::to_string(buildIndex) + " in the build list");
        return false;
    }
    _loadingScene = true;  // a load asked for while this one runs follows it, never inside it
    for (auto& scene : scenes) UnloadScene(*scene);
    scenes.clear();
    activeScene = nullptr;
    bool ok = true;
    const SceneEntry entry = buildList[buildIndex];
    CreateScene(entry.name, buildIndex, entry.build, &ok);
    lastLoadedIndex = buildIndex;
    _loadingScene = false;
    if (!ok) Log::Error("The scene " + entry.name + " could not be built");
    FlushIfIdle();
    return ok;
}

void Runtime::MoveToScene(GameObject& root, Scene& scene) {
    Scene* from = root._scene;
    if (from == &scene) return;
    // The subtree is gathered before any object moves. The stack takes the last child first, so a
    // root with children a and b is appended to the target as root, b, a.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        subtree.push_back(go);
        for (Transform* child : go->GetTransform().Children()) stack.push_back(&child->GetGameObject());
    }
    for (GameObject* go : subtree) {
        Scene* source = go->_scene;
        if (!source || source == &scene) continue;
        // Only the owning pointer moves; the object keeps its address, so raw pointers to it stay
        // valid. The emptied slot is erased below.
        for (auto& slot : source->_objects) {
            if (slot.get() == go) {
                scene._objects.push_back(std::move(slot));
                break;
            }
        }
        std::erase_if(source->_objects, [](const auto& o) { return o == nullptr; });
        go->_scene = &scene;
    }
}

void Runtime::MakePersistent(GameObject& object) {
    GameObject& root = object.GetTransform().Root()->GetGameObject();
    if (&root != &object)
        Log::Warning("Only root objects can persist across scene loads; " + root.Name() + " persists instead", &object);
    MoveToScene(root, SceneManager::PersistentScene());
}

}  // namespace seaside
