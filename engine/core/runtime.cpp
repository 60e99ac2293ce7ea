/*
 * Takes components from attachment through Awake, OnEnable and Start into the per-frame step
 * lists, and runs the frame that visits those lists. Activation gathers a hierarchy's components
 * and hands them to Awaken, which queues unstarted ones for RunStarts; only started, enabled
 * components are stepped. Callbacks run inside a dispatch count or a frame. Destruction, tear-down
 * and scene loads requested meanwhile wait for RunPendingWork, which runs when the outermost
 * dispatch ends outside a frame, or at the end of the frame.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/dispatch_scope.h"
#include "engine/core/registry.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace seaside {

// UpdateStepMembership uses one index both as bit position and as place in its list array, so the
// two enums must agree.
static_assert(kStepFixedUpdate == 1u << static_cast<int>(ComponentStepIndex::FixedUpdate) &&
                  kStepUpdate == 1u << static_cast<int>(ComponentStepIndex::Update) &&
                  kStepLateUpdate == 1u << static_cast<int>(ComponentStepIndex::LateUpdate),
              "step bits and step list indices agree");

// --- step lists ------------------------------------------------------------------------------

namespace {
constexpr std::uint32_t kAllSteps = kStepFixedUpdate | kStepUpdate | kStepLateUpdate;

// The steps a component runs. A class without a registration of its own reports its registered
// base's type, whose overrides say nothing about it: it runs every step, as before opting in.
std::uint32_t StepsOf(const Component& component) {
    const TypeInfo& type = component.GetType();
    return type.type == std::type_index(typeid(component)) ? type.overriddenSteps : kAllSteps;
}
}  // namespace

void Runtime::UpdateStepMembership(Component& c) {
    if (c._steps == 0) return;
    // On a first enable _started is still false, so this takes the Leave branch for a component
    // that never joined; Leave has to accept that. Joining then happens in CallStart, while a
    // later re-enable joins directly.
    const bool runs = c._started && c._enableCalled && !c._destroyPending;
    StepList* lists[] = {&_fixedUpdates, &_updates, &_lateUpdates};
    for (int i = 0; i < kComponentStepCount; ++i) {
        // A component overriding Update and LateUpdate has steps 2 | 4 = 6, so index 0 is skipped
        // and 1 and 2 are handled.
        if (!(c._steps & (1u << i))) continue;
        if (runs) {
            lists[i]->Join(c);
        } else {
            lists[i]->Leave(c);
        }
    }
}

void Runtime::LeaveStepLists(Component& c) {
    if (c._steps == 0) return;
    _fixedUpdates.Leave(c);
    _updates.Leave(c);
    _lateUpdates.Leave(c);
}

void Runtime::CallOnEnable(Component& c) {
    // Set before OnEnable runs, so a component that disables itself in there still gets its
    // matching OnDisable.
    c._enableCalled = true;
    UpdateStepMembership(c);
    c.OnEnable();
}

void Runtime::CallOnDisable(Component& c) {
    c._enableCalled = false;
    UpdateStepMembership(c);
    c.OnDisable();
}

void Runtime::CallStart(Component& c) {
    c._started = true;
    UpdateStepMembership(c);
    c.Start();
}

// --- components ------------------------------------------------------------------------------

void Runtime::OnAttached(Component& component) {
    component._sequence = ++_sequence;
    // Both GetType and typeid depend on the dynamic type, so the component must be fully
    // constructed by now.
    component._steps = StepsOf(component);
    GameObject& object = component.GetGameObject();
    if (!object._dormant && object.ActiveInHierarchy()) {
        std::vector<Component*> one{&component};
        Awaken(one);
    }
}

void Runtime::Awaken(std::vector<Component*>& components) {
    // The creation sequence makes the order total, so an unstable sort (which allocates nothing) is exact.
    std::sort(components.begin(), components.end(), Component::RunsBefore);
    // Keeps destruction requested by these callbacks waiting while the loop still holds raw
    // pointers.
    BeginDispatch();
    for (Component* c : components) {
        GameObject& object = c->GetGameObject();
        // An earlier component's Awake may have deactivated this one's object.
        if (object._dormant || !object.ActiveInHierarchy()) continue;
        if (!c->_awake) {
            // Marked first, so a nested activation from inside Awake cannot call it a second time.
            c->_awake = true;
            c->Awake();
        }
        // Checked again because Awake may have deactivated the object, or already enabled this
        // component through EnableComponent.
        if (c->_enabled && !c->_enableCalled && object.ActiveInHierarchy()) {
            CallOnEnable(*c);
            if (!c->_started) _pendingStart.push_back(c);
        }
    }
    EndDispatch();
}

// Skips an inactive object with everything below it. Index 0 of the component list is left out, as
// in DisableSubtree.
void Runtime::CollectActiveComponents(GameObject& object, std::vector<Component*>& out) {
    if (!object._activeSelf) return;
    for (std::size_t i = 1; i < object._components.size(); ++i) out.push_back(object._components[i].get());
    for (Transform* child : object.GetTransform().Children()) CollectActiveComponents(child->GetGameObject(), out);
}

void Runtime::ActivateHierarchy(GameObject& root) {
    if (_activationScratch.size() <= _activationDepth) _activationScratch.emplace_back();
    // The depth goes up before any callback runs, so an OnEnable that activates another hierarchy
    // fills the next list instead of the one being walked.
    std::vector<Component*>& components = _activationScratch[_activationDepth++];
    components.clear();
    CollectActiveComponents(root, components);
    Awaken(components);
    --_activationDepth;
}

// Does not test the starting object's own _activeSelf, which may already be false at this point;
// only children are filtered by it.
void Runtime::DisableSubtree(GameObject& object) {
    for (std::size_t i = 1; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        if (c->_enableCalled) CallOnDisable(*c);
        // Runs for disabled components too, since DisableComponent leaves their routines going.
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
    // A component not yet awake is left to Awaken, which reads _enabled when its object becomes
    // active.
    if (!c._awake || c._enableCalled || c._destroyPending || !c.GetGameObject().ActiveInHierarchy()) return;
    BeginDispatch();
    CallOnEnable(c);
    if (!c._started) _pendingStart.push_back(&c);
    EndDispatch();
}

void Runtime::DisableComponent(Component& c) {
    if (!c._enableCalled) return;
    BeginDispatch();
    CallOnDisable(c);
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
    // Must come first, because Awaken skips components of dormant objects. Inactive children are
    // cleared too, so activating them later works normally.
    ClearDormant(root);
    if (root.ActiveInHierarchy()) ActivateHierarchy(root);
}

// --- dispatch scopes -------------------------------------------------------------------------

void Runtime::BeginDispatch() { ++_dispatching; }

void Runtime::EndDispatch() {
    --_dispatching;
    FlushIfIdle();
}

void Runtime::FlushIfIdle() {
    if (Idle()) RunPendingWork();
}

void Runtime::RunPendingWork() {
    // Destruction goes first, then a tear-down wins over a load, which it cancels.
    FlushDestruction();
    if (_tearDownPending) {
        TearDown();
    } else if (pendingLoad >= 0 && !_loadingScene) {
        const int index = pendingLoad;
        // Reset before loading, so a load requested during this one is not wiped out afterwards.
        pendingLoad = -1;
        LoadSceneNow(index);
    }
}

DispatchScope::DispatchScope() { Runtime::Get().BeginDispatch(); }
DispatchScope::~DispatchScope() { Runtime::Get().EndDispatch(); }

// --- objects ---------------------------------------------------------------------------------

Scene& Runtime::SceneForNewObject(Transform* parent) {
    // The parent's scene wins, then the scene being built, then the active one; with none of
    // these, an "Untitled" scene is created.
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
    // Dormant objects get no Awake on attachment; they wait for WakeDormant.
    raw->_dormant = &target == constructing || &target == templateScene.get() ||
                    (parent && parent->GetGameObject()._dormant);
    target._objects.push_back(std::move(object));
    if (parent) raw->GetTransform().SetParent(parent, false);
    return raw;
}

// --- frame -----------------------------------------------------------------------------------

void Runtime::RunStarts() {
    if (_pendingStart.empty()) return;
    // Components queued by a Start land in the emptied list and wait for the next frame.
    _startScratch.swap(_pendingStart);
    std::stable_sort(_startScratch.begin(), _startScratch.end(), Component::RunsBefore);
    for (std::size_t i = 0; i < _startScratch.size(); ++i) {
        Component* c = _startScratch[i];
        // Also drops the second entry of a component that was enabled twice before starting.
        if (c->_started || !c->IsActiveAndEnabled()) continue;  // re-queued when enabled again
        CallStart(*c);
    }
    _startScratch.clear();
}

void Runtime::RunFixedStep() {
    _fixedUpdates.Run([](Component& c) { c.FixedUpdate(); });
    hooks.Run(FramePhase::FixedStep);
    hooks.Run(FramePhase::TriggerDispatch);
    RoutineScheduler::Get().ResumeFixedStepWaits();
}

// The frame, phase by phase (frame_phase.h, docs/architecture.md).
void Runtime::StepFrame(float realDelta) {
    inFrame = true;
    Time::Internal::BeginFrame(realDelta);
    RoutineScheduler& routines = RoutineScheduler::Get();

    hooks.Run(FramePhase::Input);
    // May run zero or several times per frame. It precedes RunStarts, so a component started this
    // frame gets its first FixedUpdate in a later one.
    while (Time::Internal::BeginFixedStep()) {
        RunFixedStep();
        Time::Internal::EndFixedStep();
    }
    // Start joins the step lists just before the Update pass settles them, so a component gets
    // Start and its first Update in the same frame.
    RunStarts();
    _updates.Run([](Component& c) { c.Update(); });
    routines.ResumeFrameWaits();
    hooks.Run(FramePhase::Navigation);
    hooks.Run(FramePhase::Animation);
    hooks.Run(FramePhase::Tweens);
    _lateUpdates.Run([](Component& c) { c.LateUpdate(); });
    hooks.Run(FramePhase::CameraBrain);
    hooks.Run(FramePhase::Render);
    routines.ResumeEndOfFrameWaits();
    hooks.Run(FramePhase::EndOfFrame);

    // inFrame is still true here, so dispatch scopes closing during this work do not re-enter
    // RunPendingWork.
    RunPendingWork();
    inFrame = false;
}

void Runtime::RequestTearDown() {
    _tearDownPending = true;
    FlushIfIdle();
}

void Runtime::TearDown() {
    _tearDownPending = false;
    pendingLoad = -1;  // the run is over
    // UnloadScene must not add or remove entries in scenes during this loop. The template scene is
    // kept, unlike in DestroyEverything.
    for (auto& scene : scenes) UnloadScene(*scene);
    if (persistentScene) UnloadScene(*persistentScene);
    RoutineScheduler::Get().Clear();
}

void Runtime::DestroyEverything() {
    hooks.Run(FramePhase::Reset);
    RoutineScheduler::Get().Clear();
    for (auto& scene : scenes) UnloadScene(*scene);
    if (persistentScene) UnloadScene(*persistentScene);
    if (templateScene) UnloadScene(*templateScene);
    // Cleared again to drop routines started while the scenes were unloading.
    RoutineScheduler::Get().Clear();
    scenes.clear();
    persistentScene.reset();
    templateScene.reset();
    activeScene = nullptr;
    constructing = nullptr;
    // These lists hold raw pointers into the scenes just freed, so they are emptied without being
    // processed.
    _pendingStart.clear();
    _destroyObjects.clear();
    _destroyComponents.clear();
}

}  // namespace seaside
