/*
 * Turns a spot's completed payment into an unlocked id at the UnlockableManager. Load first
 * catches up on a spot that is already collected, then listens for completion. Both paths go
 * through UnlockObject.
 */
#include "game/economy/resource_collector_object_unlocker.h"

#include <string>

#include "game/economy/unlockable_manager.h"
#include "game/framework/gameplay_events.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void ResourceCollectorObjectUnlocker::Load() {
    _collector = GetComponent<IValueCollector>();
    if (!_collector) {
        VeltoLogger::Error("ResourceCollectorObjectUnlocker: no collector on " + GetGameObject().Name(), this);
        return;
    }
    UnlockableManager* manager = UnlockableManager::Instance();
    if (_collector->IsCollected() && manager && !manager->IsObjectUnlocked(_unlockableId)) UnlockObject();
    // Unsubscribing first keeps a single subscription if Load runs again; a second one would call
    // UnlockObject twice per completion.
    _collector->OnCollectCompleted.Unsubscribe(this, &ResourceCollectorObjectUnlocker::UnlockObject);
    _collector->OnCollectCompleted.Subscribe(this, &ResourceCollectorObjectUnlocker::UnlockObject);
}

void ResourceCollectorObjectUnlocker::UnlockObject() {
    UnlockableManager* manager = UnlockableManager::Instance();
    if (!manager) {
        VeltoLogger::Error("ResourceCollectorObjectUnlocker needs an UnlockableManager", this);
        return;
    }
    // The state is read before and after the call, so SpotUnlocked is raised only on a real
    // change: not for an id already unlocked, nor for one that the manager left locked.
    const bool wasUnlocked = manager->IsObjectUnlocked(_unlockableId);
    manager->UnlockObject(_unlockableId);
    if (!wasUnlocked && manager->IsObjectUnlocked(_unlockableId)) GameplayEvents::Current().SpotUnlocked.Raise(_unlockableId);
}

void ResourceCollectorObjectUnlocker::CheckContent(ContentCheckReport& report) const {
    const IValueCollector* collector = GetComponent<IValueCollector>();
    // A price of 0 passes and -5 is reported; an object without a collector is not reported here
    // but logged by Load.
    if (collector && collector->NeededValue() < 0)
        report.Error("the spot unlocking \"" + _unlockableId + "\" costs " + std::to_string(collector->NeededValue()) +
                     ": a price of at least 0 was expected");
}

SEASIDE_REGISTER(ResourceCollectorObjectUnlocker) {
    t.Implements<ILoadable>()
        .Implements<IContentCheck>().Field("_unlockableId", &ResourceCollectorObjectUnlocker::_unlockableId);
}

}  // namespace seaside
