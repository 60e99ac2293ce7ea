// The public faces of the runtime: Application, SceneManager, Destroy, Instantiate and lookups.
#include "engine/core/application.h"

#include <algorithm>

#include "engine/core/dispatch_scope.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"

namespace seaside {

void Application::StepFrame(float realDeltaSeconds) { Runtime::Get().StepFrame(realDeltaSeconds); }
bool Application::InFrame() { return Runtime::Get().inFrame; }

void Application::SetPaused(bool paused) {
    Runtime& rt = Runtime::Get();
    // A repeated call with the same value stops here, so handlers hear only real changes. Quit on
    // an app that is already paused therefore sends no second pause.
    if (rt.paused == paused) return;
    rt.paused = paused;
    // The receivers are gathered before any handler runs, because a handler may add objects or
    // components and that would upset the loops below. They are held as Ref handles and looked up
    // again just before each call.
    std::vector<Ref<Component>> receivers;
    for (Scene* scene : rt.LoadedScenes())
        for (const auto& object : scene->Objects()) {
            if (!object->ActiveInHierarchy()) continue;
            // Starts at 1, like the loops in DestroySubtreeCallbacks, so an object's first
            // component gets no call. Only IsAwake is tested, not Enabled: a disabled component
            // that is awake on an active object is still told.
            for (std::size_t i = 1; i < object->Components().size(); ++i)
                if (object->Components()[i]->IsAwake()) receivers.emplace_back(object->Components()[i].get());
        }
    // The list was built scene by scene, which is not the runtime's order. A component with
    // creation order -5 found last must still run before one with order 0 found first; equal
    // orders fall back to the creation sequence.
    std::stable_sort(receivers.begin(), receivers.end(),
                     [](const Ref<Component>& a, const Ref<Component>& b) { return Component::RunsBefore(a.Get(), b.Get()); });
    const DispatchScope scope;  // a handler may destroy objects: they go once every handler ran
    for (auto& r : receivers)
        if (Component* c = r.Get()) c->OnApplicationPause(paused);
}

bool Application::IsPaused() { return Runtime::Get().paused; }

void Application::Quit() {
    SetPaused(true);
    Runtime::Get().RequestTearDown();
}

void Application::Reset() { World::Current().Rebuild(); }
int Application::TargetFrameRate() { return Runtime::Get().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Runtime::Get().targetFrameRate = fps; }
const std::string& Application::Identifier() { return Runtime::Get().identifier; }
void Application::SetIdentifier(std::string identifier) { Runtime::Get().identifier = std::move(identifier); }
bool Application::IsHeadless() { return Runtime::Get().headless; }
void Application::SetHeadless(bool headless) { Runtime::Get().headless = headless; }

Application::HookId Application::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    return Runtime::Get().hooks.Add(phase, std::move(hook));
}

void Application::RemovePhaseHook(HookId id) { Runtime::Get().hooks.Remove(id); }

void SceneManager::SetBuildList(std::vector<SceneEntry> list) { Runtime::Get().buildList = std::move(list); }
int SceneManager::BuildListSize() { return static_cast<int>(Runtime::Get().buildList.size()); }

bool SceneManager::LoadScene(int buildIndex) {
    Runtime& rt = Runtime::Get();
    // With three entries the valid indices are 0 to 2; with an empty list every index is refused.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(rt.buildList.size())) {
        Log::Error("There is no scene with build index " + std::to_string(buildIndex) + " in the build list");
        return false;
    }
    if (!rt.Idle()) {  // at the end of the frame, or once the running callbacks return
        // There is a single slot, so a later request replaces a waiting one: LoadScene(1) then
        // LoadScene(2) in one callback leaves only 2. True here means the request was accepted,
        // not that the scene was built.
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
    // Made on first use and owned by the runtime; later calls return the same scene while the
    // runtime holds it.
    if (!rt.persistentScene) rt.persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *rt.persistentScene;
}

Scene& SceneManager::TemplateScene() {
    Runtime& rt = Runtime::Get();
    if (!rt.templateScene) rt.templateScene = std::make_unique<Scene>("Templates", -1);
    return *rt.templateScene;
}

int SceneManager::LastLoadedBuildIndex() { return Runtime::Get().lastLoadedIndex; }

// Null is ignored, and a second request for the same object does nothing because the first one
// marked it. On an idle runtime the object may already be freed when this returns, so don't use
// the pointer afterwards.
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
    // DestroyNow flushes the whole destruction queue, so other objects and components waiting
    // there go too.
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
    // The addresses are those of the caller's arguments, valid only for the duration of this call;
    // the overload above passes null for both instead.
    return Runtime::Get().Clone(original, parent, &position, &rotation);
}

// Matches are appended to out, which is not cleared first. The inactive filter looks at the object
// only, so a disabled component on an active object is still found.
void FindObjectsOfType(const TypeInfo& type, std::vector<Component*>& out, bool includeInactive) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (const auto& object : scene->Objects()) {
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            // A type without an isInstance test matches nothing.
            for (const auto& c : object->Components())
                if (type.isInstance && type.isInstance(c.get())) out.push_back(c.get());
        }
}

}  // namespace seaside
