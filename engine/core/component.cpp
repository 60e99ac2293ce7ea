/*
 * Links a component to the runtime, which handles its enabling and disabling, and to the
 * scheduler, which runs its routines. The owner object decides how far this goes: with no owner,
 * or a dormant one, SetEnabled only stores the flag and a routine is refused. Routines are tied to
 * the component by pointer, so the destructor stops those still running.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/time/routine_scheduler.h"

namespace seaside {

Component::~Component() {
    if (_routineCount > 0) RoutineScheduler::Get().StopAll(this);
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject || _gameObject->_dormant) return;
    if (enabled) {
        Runtime::Get().EnableComponent(*this);
    } else {
        Runtime::Get().DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _awake && _gameObject && !_gameObject->_dormant && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own enabled flag is not tested, so a disabled component on an active object
    // may still start a routine.
    if (!_gameObject || _gameObject->_dormant || !_gameObject->ActiveInHierarchy()) {
        Log::Error("A routine cannot start because the object " + (_gameObject ? _gameObject->Name() : std::string("?")) +
                       " is inactive",
                   this);
        return {};
    }
    return RoutineScheduler::Get().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Get().Stop(handle); }

void Component::StopAllRoutines() {
    if (_routineCount > 0) RoutineScheduler::Get().StopAll(this);
}

SEASIDE_REGISTER(Component) { t.Method("SetEnabled", &Component::SetEnabled); }

// The pose is not a registered field: it goes through the setters, which keep the world cache right
// (content reads "transform" itself; Instantiate copies the pose).
SEASIDE_REGISTER(Transform) {}

}  // namespace seaside
