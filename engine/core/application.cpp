#include "engine/core/application.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/dispatch_scope.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace seaside {
namespace {

bool RunsBefore(const Component* a, const Component* b) {
    const int oa = a->CreationOrder(), ob = b->CreationOrder();
    return oa != ob ? oa < ob : a->CreationSequence() < b->CreationSequence();
}

// Maps the objects of a hierarchy being instantiated to their copies.
class CloneMap final : public CopyContext {
public:
    std::unordered_map<const Object*, Object*> map;
    Object* Map(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

}  // namespace

Runtime& Runtime::Get() {
    static Runtime* runtime = new Runtime();  // never destroyed: objects may be torn down late
    return *runtime;
}

// --- components ------------------------------------------------------------------------------

void Runtime::OnAttached(Component& component) {
    component._sequence = ++_sequence;
    _added.push_back(&component);
    GameObject& object = component.GetGameObject();
    if (!object._dormant && object.ActiveInHierarchy()) {
        std::vector<Component*> one{&component};
        Awaken(one);
    }
}

void Runtime::Awaken(std::vector<Component*>& components) {
    std::stable_sort(components.begin(), components.end(), RunsBefore);
    BeginDispatch();
    for (Component* c : components) {
        GameObject& object = c->GetGameObject();
        // An earlier component's Awake may have deactivated this one's object.
        if (object._dormant || !object.ActiveInHierarchy()) continue;
        if (!c->_awake) {
            c->_awake = true;
            c->Awake();
        }
        if (c->_enabled && !c->_enableCalled && object.ActiveInHierarchy()) {
            c->_enableCalled = true;
            c->OnEnable();
            if (!c->_started) _pendingStart.push_back(c);
        }
    }
    EndDispatch();
}

void Runtime::FlushIfIdle() {
    if (!Idle()) return;
    if (!_destroyObjects.empty() || !_destroyComponents.empty()) FlushDestruction();
    if (pendingLoad >= 0 && !_loadingScene) {
        const int index = pendingLoad;
        pendingLoad = -1;
        LoadSceneNow(index);
    }
}

void Runtime::BeginDispatch() { ++_dispatching; }

void Runtime::EndDispatch() {
    --_dispatching;
    FlushIfIdle();
}

DispatchScope::DispatchScope() { Runtime::Get().BeginDispatch(); }
DispatchScope::~DispatchScope() { Runtime::Get().EndDispatch(); }

void Runtime::CollectActiveComponents(GameObject& object, std::vector<Component*>& out) {
    if (!object._activeSelf) return;
    for (std::size_t i = 1; i < object._components.size(); ++i) out.push_back(object._components[i].get());
    for (Transform* child : object.GetTransform().Children()) CollectActiveComponents(child->GetGameObject(), out);
}

void Runtime::ActivateHierarchy(GameObject& root) {
    std::vector<Component*> components;
    CollectActiveComponents(root, components);
    Awaken(components);
}

void Runtime::DisableSubtree(GameObject& object) {
    for (std::size_t i = 1; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        if (c->_enableCalled) {
            c->_enableCalled = false;
            c->OnDisable();
        }
        c->StopAllRoutines();
    }
    for (Transform* child : object.GetTransform().Children()) {
        GameObject& go = child->GetGameObject();
        if (go._activeSelf) DisableSubtree(go);
    }
}

void Runtime::DeactivateHierarchy(GameObject& root) {
    BeginDispatch();
    DisableSubtree(root);
    EndDispatch();
}

void Runtime::EnableComponent(Component& c) {
    if (!c._awake || c._enableCalled || !c.GetGameObject().ActiveInHierarchy()) return;
    c._enableCalled = true;
    BeginDispatch();
    c.OnEnable();
    if (!c._started) _pendingStart.push_back(&c);
    EndDispatch();
}

void Runtime::DisableComponent(Component& c) {
    if (!c._enableCalled) return;
    c._enableCalled = false;
    BeginDispatch();
    c.OnDisable();
    EndDispatch();
}

void Runtime::ClearDormant(GameObject& root) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->_dormant = false;
        for (Transform* child : go->GetTransform().Children()) stack.push_back(&child->GetGameObject());
    }
}

void Runtime::WakeDormant(GameObject& root) {
    ClearDormant(root);
    if (root.ActiveInHierarchy()) ActivateHierarchy(root);
}

// --- objects ---------------------------------------------------------------------------------

Scene& Runtime::SceneForNewObject(Transform* parent) {
    if (parent && parent->GetGameObject().GetScene()) return *parent->GetGameObject().GetScene();
    if (constructing) return *constructing;
    if (!activeScene) {
        bool ok = true;
        return CreateScene("Untitled", -1, {}, &ok);
    }
    return *activeScene;
}

GameObject* Runtime::CreateObject(std::string name, Transform* parent, Scene* scene) {
    Scene& target = scene ? *scene : SceneForNewObject(parent);
    auto object = std::make_unique<GameObject>();
    GameObject* raw = object.get();
    raw->SetName(std::move(name));
    raw->_scene = &target;
    raw->_dormant = &target == constructing || &target == templateScene.get() ||
                    (parent && parent->GetGameObject()._dormant);
    target._objects.push_back(std::move(object));
    if (parent) raw->GetTransform().SetParent(parent, false);
    return raw;
}

void Runtime::RequestDestroy(GameObject& object) {
    if (object._destroyPending) return;
    object._destroyPending = true;
    _destroyObjects.push_back(&object);
    FlushIfIdle();
}

void Runtime::RequestDestroy(Component& component) {
    if (&component == &component.GetGameObject().GetTransform()) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object instead", &component);
        return;
    }
    if (component._destroyPending) return;
    component._destroyPending = true;
    _destroyComponents.push_back(&component);
    FlushIfIdle();
}

void Runtime::DestroyNow(GameObject& object) {
    if (!object._destroyPending) {
        object._destroyPending = true;
        _destroyObjects.push_back(&object);
    }
    FlushDestruction();
}

void Runtime::DestroySubtreeCallbacks(GameObject& object) {
    object._destroyPending = true;
    for (std::size_t i = 1; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        c->_destroyPending = true;
        if (c->_enableCalled) {
            c->_enableCalled = false;
            c->OnDisable();
        }
    }
    for (std::size_t i = 1; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        if (c->_awake) c->OnDestroy();
        c->StopAllRoutines();
    }
    // Children may change while callbacks run: walk a copy.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) DestroySubtreeCallbacks(child->GetGameObject());
}

void Runtime::FlushDestruction() {
    static bool flushing = false;
    if (flushing) return;  // a callback destroyed more: the running flush picks it up
    if (_destroyObjects.empty() && _destroyComponents.empty()) return;  // the common frame: nothing goes
    flushing = true;
    std::vector<GameObject*> owners;  // objects that stay but lose components
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    std::vector<GameObject*> doomed;
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        objects.swap(_destroyObjects);
        components.swap(_destroyComponents);
        for (Component* c : components) {
            if (c->GetGameObject()._destroyPending) continue;  // goes with its object
            owners.push_back(&c->GetGameObject());
            if (c->_enableCalled) {
                c->_enableCalled = false;
                c->OnDisable();
            }
            if (c->_awake) c->OnDestroy();
            c->StopAllRoutines();
        }
        for (GameObject* go : objects) {
            DestroySubtreeCallbacks(*go);
            doomed.push_back(go);
        }
        objects.clear();
        components.clear();
    }

    // Everything that goes is marked; drop it from the lists while the pointers are still valid.
    auto gone = [](Component* c) { return c == nullptr || c->_destroyPending; };
    std::erase_if(_live, gone);
    std::erase_if(_added, gone);
    std::erase_if(_pendingStart, gone);

    // Components destroyed on their own, on objects that stay (an owner that went too takes them along).
    for (GameObject* owner : owners)
        if (!owner->_destroyPending)
            std::erase_if(owner->_components, [](const auto& c) { return c->_destroyPending; });

    std::vector<Scene*> touched;
    for (GameObject* root : doomed) {
        if (std::find(touched.begin(), touched.end(), root->_scene) == touched.end()) touched.push_back(root->_scene);
        Transform& t = root->GetTransform();
        if (t._parent && !t._parent->GetGameObject()._destroyPending) t.Detach();
        // Unlink the subtree so that destructors never reach a transform that is already gone.
        std::vector<Transform*> stack{&t};
        while (!stack.empty()) {
            Transform* x = stack.back();
            stack.pop_back();
            for (Transform* child : x->_children) stack.push_back(child);
            if (x != &t) x->_parent = nullptr;
            x->_children.clear();
            if (x->GetGameObject()._scene != root->_scene &&
                std::find(touched.begin(), touched.end(), x->GetGameObject()._scene) == touched.end())
                touched.push_back(x->GetGameObject()._scene);
        }
    }
    for (Scene* scene : touched)
        if (scene) std::erase_if(scene->_objects, [](const auto& o) { return o->_destroyPending; });

    flushing = false;
    if (!_destroyObjects.empty() || !_destroyComponents.empty()) FlushDestruction();
}

void Runtime::MoveToScene(GameObject& root, Scene& scene) {
    Scene* from = root._scene;
    if (from == &scene) return;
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

GameObject* Runtime::Clone(const GameObject& original, Transform* parent, const Vector3* position,
                           const Quaternion* rotation) {
    CloneMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    Scene& scene = parent ? *parent->GetGameObject().GetScene() : SceneForNewObject(nullptr);

    auto cloneOne = [&](auto& self, const GameObject& source, Transform* copyParent) -> GameObject* {
        auto object = std::make_unique<GameObject>();
        GameObject* copy = object.get();
        copy->SetName(source.Name());
        copy->_scene = &scene;
        copy->_dormant = true;  // woken once the whole hierarchy exists
        copy->_activeSelf = source._activeSelf;
        copy->_layer = source._layer;
        copy->_tag = source._tag;
        scene._objects.push_back(std::move(object));
        const Transform& st = source.GetTransform();
        copy->GetTransform().SetLocalPositionAndRotation(st.LocalPosition(), st.LocalRotation());
        copy->GetTransform().SetLocalScale(st.LocalScale());
        if (copyParent) copy->GetTransform().SetParent(copyParent, false);
        map.map[&source] = copy;
        map.map[&st] = &copy->GetTransform();
        for (std::size_t i = 1; i < source._components.size(); ++i) {
            Component* c = source._components[i].get();
            const TypeInfo& type = c->GetType();
            if (type.type != std::type_index(typeid(*c)) || !type.factory) {
                Log::Error("The component type " + std::string(typeid(*c).name()) +
                               " is not registered and cannot be instantiated",
                           &source);
                continue;
            }
            std::unique_ptr<Object> made = type.factory();
            std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
            component->_enabled = c->_enabled;
            component->SetName(c->Name());
            Component* raw = copy->Attach(std::move(component));
            map.map[c] = raw;
            pairs.emplace_back(c, raw);
        }
        for (Transform* child : st.Children()) self(self, child->GetGameObject(), &copy->GetTransform());
        return copy;
    };

    GameObject* root = cloneOne(cloneOne, original, nullptr);
    for (auto& [source, copy] : pairs) Registry::CopyFields(source->GetType(), *source, *copy, map);
    if (parent) root->GetTransform().SetParent(parent, false);
    if (position) root->GetTransform().SetPosition(*position);
    if (rotation) root->GetTransform().SetRotation(*rotation);

    const bool staysDormant = &scene == templateScene.get() || &scene == constructing ||
                              (parent && parent->GetGameObject()._dormant);
    if (!staysDormant) WakeDormant(*root);
    return root;
}

// --- scenes ----------------------------------------------------------------------------------

std::vector<Scene*> Runtime::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes) out.push_back(s.get());
    if (persistentScene) out.push_back(persistentScene.get());
    return out;
}

void Runtime::UnloadScene(Scene& scene) {
    for (GameObject* root : scene.RootObjects()) {
        if (!root->_destroyPending) {
            root->_destroyPending = true;
            _destroyObjects.push_back(root);
        }
    }
    FlushDestruction();
}

Scene& Runtime::CreateScene(std::string name, int buildIndex, const SceneBuilder& build, bool* ok) {
    scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    Scene* scene = scenes.back().get();
    activeScene = scene;
    Scene* previous = constructing;
    constructing = scene;
    *ok = build ? build(*scene) : true;
    constructing = previous;

    // Objects the builder made persistent left the scene but belong to this construction too.
    std::vector<GameObject*> roots = scene->RootObjects();
    if (persistentScene)
        for (auto& object : persistentScene->_objects)
            if (object->_dormant && !object->GetTransform().Parent()) roots.push_back(object.get());
    std::vector<Component*> components;
    for (GameObject* root : roots) {
        ClearDormant(*root);
        CollectActiveComponents(*root, components);
    }
    Awaken(components);
    return *scene;
}

bool Runtime::LoadSceneNow(int buildIndex) {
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

// --- frame -----------------------------------------------------------------------------------

void Runtime::MergeAdded() {
    if (_added.empty()) return;
    std::stable_sort(_added.begin(), _added.end(), RunsBefore);
    _mergeScratch.clear();
    _mergeScratch.reserve(_live.size() + _added.size());
    std::merge(_live.begin(), _live.end(), _added.begin(), _added.end(), std::back_inserter(_mergeScratch), RunsBefore);
    _live.swap(_mergeScratch);
    _added.clear();
}

void Runtime::RunStarts() {
    if (_pendingStart.empty()) return;
    _startScratch.swap(_pendingStart);
    std::stable_sort(_startScratch.begin(), _startScratch.end(), RunsBefore);
    for (std::size_t i = 0; i < _startScratch.size(); ++i) {
        Component* c = _startScratch[i];
        if (c->_started || !c->IsActiveAndEnabled()) continue;  // re-queued when enabled again
        c->_started = true;
        c->Start();
    }
    _startScratch.clear();
}

void Runtime::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase) {
            auto run = hooks[i].run;  // the hook may remove itself
            run();
        }
}

void Runtime::StepFrame(float realDelta) {
    inFrame = true;
    Time::Internal::BeginFrame(realDelta);
    MergeAdded();
    RoutineScheduler& routines = RoutineScheduler::Get();
    RunHooks(FramePhase::Input);

    while (Time::Internal::BeginFixedStep()) {
        for (std::size_t i = 0; i < _live.size(); ++i) {
            Component* c = _live[i];
            if (c->_started && c->IsActiveAndEnabled()) c->FixedUpdate();
        }
        RunHooks(FramePhase::FixedStep);
        RunHooks(FramePhase::TriggerDispatch);
        routines.ResumeFixedStepWaits();
        Time::Internal::EndFixedStep();
    }

    RunStarts();
    for (std::size_t i = 0; i < _live.size(); ++i) {
        Component* c = _live[i];
        if (c->_started && c->IsActiveAndEnabled()) c->Update();
    }
    routines.ResumeFrameWaits();
    RunHooks(FramePhase::Navigation);
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Tweens);
    for (std::size_t i = 0; i < _live.size(); ++i) {
        Component* c = _live[i];
        if (c->_started && c->IsActiveAndEnabled()) c->LateUpdate();
    }
    RunHooks(FramePhase::CameraBrain);
    RunHooks(FramePhase::Render);
    routines.ResumeEndOfFrameWaits();
    RunHooks(FramePhase::EndOfFrame);

    FlushDestruction();
    if (pendingLoad >= 0) {
        const int index = pendingLoad;
        pendingLoad = -1;
        LoadSceneNow(index);
    }
    inFrame = false;
}

void Runtime::Reset() {
    RunHooks(FramePhase::Reset);
    RoutineScheduler::Get().Clear();
    auto destroyAll = [this](Scene* scene) {
        if (scene) UnloadScene(*scene);
    };
    for (auto& scene : scenes) destroyAll(scene.get());
    destroyAll(persistentScene.get());
    destroyAll(templateScene.get());
    RoutineScheduler::Get().Clear();
    scenes.clear();
    persistentScene.reset();
    templateScene.reset();
    activeScene = nullptr;
    constructing = nullptr;
    pendingLoad = -1;
    lastLoadedIndex = -1;
    inFrame = false;
    paused = false;
    targetFrameRate = -1;
    buildList.clear();
    _live.clear();
    _added.clear();
    _pendingStart.clear();
    _destroyObjects.clear();
    _destroyComponents.clear();
    Time::Internal::Reset();
}

// --- public facades --------------------------------------------------------------------------

void Application::StepFrame(float realDeltaSeconds) { Runtime::Get().StepFrame(realDeltaSeconds); }
bool Application::InFrame() { return Runtime::Get().inFrame; }

void Application::SetPaused(bool paused) {
    Runtime& rt = Runtime::Get();
    if (rt.paused == paused) return;
    rt.paused = paused;
    std::vector<Ref<Component>> receivers;
    for (Scene* scene : rt.LoadedScenes())
        for (const auto& object : scene->Objects()) {
            if (!object->ActiveInHierarchy()) continue;
            for (std::size_t i = 1; i < object->Components().size(); ++i)
                if (object->Components()[i]->IsAwake()) receivers.emplace_back(object->Components()[i].get());
        }
    std::stable_sort(receivers.begin(), receivers.end(),
                     [](const Ref<Component>& a, const Ref<Component>& b) { return RunsBefore(a.Get(), b.Get()); });
    const DispatchScope scope;  // a handler may destroy objects: they go once every handler ran
    for (auto& r : receivers)
        if (Component* c = r.Get()) c->OnApplicationPause(paused);
}

bool Application::IsPaused() { return Runtime::Get().paused; }

void Application::Quit() {
    SetPaused(true);
    Runtime& rt = Runtime::Get();
    for (auto& scene : rt.scenes) rt.UnloadScene(*scene);
    if (rt.persistentScene) rt.UnloadScene(*rt.persistentScene);
    RoutineScheduler::Get().Clear();
}

void Application::Reset() { Runtime::Get().Reset(); }
int Application::TargetFrameRate() { return Runtime::Get().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Runtime::Get().targetFrameRate = fps; }
const std::string& Application::Identifier() { return Runtime::Get().identifier; }
void Application::SetIdentifier(std::string identifier) { Runtime::Get().identifier = std::move(identifier); }
bool Application::IsHeadless() { return Runtime::Get().headless; }
void Application::SetHeadless(bool headless) { Runtime::Get().headless = headless; }

Application::HookId Application::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    Runtime& rt = Runtime::Get();
    const HookId id = rt.nextHookId++;
    rt.hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Application::RemovePhaseHook(HookId id) {
    std::erase_if(Runtime::Get().hooks, [id](const Runtime::Hook& h) { return h.id == id; });
}

void SceneManager::SetBuildList(std::vector<SceneEntry> list) { Runtime::Get().buildList = std::move(list); }
int SceneManager::BuildListSize() { return static_cast<int>(Runtime::Get().buildList.size()); }

bool SceneManager::LoadScene(int buildIndex) {
    Runtime& rt = Runtime::Get();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(rt.buildList.size())) {
        Log::Error("There is no scene with build index " + std::to_string(buildIndex) + " in the build list");
        return false;
    }
    if (!rt.Idle()) {  // at the end of the frame, or once the running callbacks return
        rt.pendingLoad = buildIndex;
        return true;
    }
    return rt.LoadSceneNow(buildIndex);
}

Scene& SceneManager::CreateScene(std::string name, const SceneBuilder& build) {
    bool ok = true;
    return Runtime::Get().CreateScene(std::move(name), -1, build, &ok);
}

Scene* SceneManager::ActiveScene() { return Runtime::Get().activeScene; }
std::vector<Scene*> SceneManager::LoadedScenes() { return Runtime::Get().LoadedScenes(); }

Scene& SceneManager::PersistentScene() {
    Runtime& rt = Runtime::Get();
    if (!rt.persistentScene) rt.persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *rt.persistentScene;
}

Scene& SceneManager::TemplateScene() {
    Runtime& rt = Runtime::Get();
    if (!rt.templateScene) rt.templateScene = std::make_unique<Scene>("Templates", -1);
    return *rt.templateScene;
}

int SceneManager::LastLoadedBuildIndex() { return Runtime::Get().lastLoadedIndex; }

void Destroy(GameObject* object) {
    if (object) Runtime::Get().RequestDestroy(*object);
}
void Destroy(Component* component) {
    if (component) Runtime::Get().RequestDestroy(*component);
}
void DestroyImmediate(GameObject* object) {
    if (!object) return;
    if (!Runtime::Get().Idle()) {
        Runtime::Get().RequestDestroy(*object);  // never free an object under running lifecycle calls
        return;
    }
    Runtime::Get().DestroyNow(*object);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) Runtime::Get().MakePersistent(*object);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Runtime::Get().Clone(original, parent, nullptr, nullptr);
}
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Runtime::Get().Clone(original, parent, &position, &rotation);
}

void FindObjectsOfType(const TypeInfo& type, std::vector<Component*>& out, bool includeInactive) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& object : scene->Objects()) {
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            for (const auto& c : object->Components())
                if (type.isInstance && type.isInstance(c.get())) out.push_back(c.get());
        }
}

}  // namespace seaside
