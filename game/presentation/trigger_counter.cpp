/*
 * Adds an occupant count to SimpleTrigger and fires an event at each of its edges.
 */
#include "game/presentation/trigger_counter.h"

namespace seaside {

void TriggerCounter::Entered(GameObject* object) {
    SimpleTrigger::Entered(object);
    // Tested before the count changes, so listeners read Count() as 0 here and as 1 in OnLastExit.
    if (_count == 0) OnFirstEnter.Invoke(object);
    ++_count;
}

void TriggerCounter::Exited(GameObject* object) {
    SimpleTrigger::Exited(object);
    if (_count == 1) OnLastExit.Invoke(object);
    --_count;
}

SEASIDE_REGISTER(TriggerCounter) {
    t.Field("OnFirstEnter", &TriggerCounter::OnFirstEnter).Field("OnLastExit", &TriggerCounter::OnLastExit);
}

}  // namespace seaside
