#pragma once
// ResourceCollectorObjectUnlocker: unlocks an unlockable when the spot beside it is paid. Loaded in
// load order 2, after the save handler restored the spot, so that a save written between payment
// and unlock still ends unlocked. The content check refuses a spot whose price is below zero.
#include <string>

#include "engine/content/content_check.h"
#include "engine/core/component.h"
#include "game/carry/i_value_collector.h"
#include "game/persistence/i_loadable.h"

namespace seaside {

class ResourceCollectorObjectUnlocker : public Component, public ILoadable, public IContentCheck {
    SEASIDE_TYPE(ResourceCollectorObjectUnlocker, Component)

public:
    int LoadOrder() const override { return 2; }
    void Load() override;
    void UnlockObject();
    void CheckContent(ContentCheckReport& report) const override;

    void SetUnlockableId(std::string id) { _unlockableId = std::move(id); }

private:
    std::string _unlockableId;
    IValueCollector* _collector = nullptr;  // on the same object, found when loading
};

}  // namespace seaside
