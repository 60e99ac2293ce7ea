#pragma once
// ResourceCollectorSaveHandler: keeps an unlock spot's payment across restarts, under _databaseKey
// as {"collectedAmount": 40, "collectEventInvoked": false}. Money in flight when saving counts as
// paid (it has left the payer already). Loaded in load order 1, after the unlockable objects.
#include <string>

#include "engine/core/component.h"
#include "engine/io/json.h"
#include "game/carry/i_value_collector.h"
#include "game/persistence/i_loadable.h"

namespace seaside {

struct ResourceCollectData {
    SEASIDE_RECORD(ResourceCollectData)

public:
    int collectedAmount = 0;
    bool collectEventInvoked = false;
};

SEASIDE_JSON_RECORD_NON_INTRUSIVE(ResourceCollectData, collectedAmount, collectEventInvoked)

class ResourceCollectorSaveHandler : public Component, public ILoadable {
    SEASIDE_TYPE(ResourceCollectorSaveHandler, Component)

public:
    int LoadOrder() const override { return 1; }
    void Load() override;
    void Start() override;
    void OnDestroy() override;

    void SaveEventInvoked();
    void UploadData();

    void SetDatabaseKey(std::string key) { _databaseKey = std::move(key); }
    const ResourceCollectData& CollectData() const { return _collectData; }

private:
    IValueCollector* Collector();

    std::string _databaseKey;
    IValueCollector* _collector = nullptr;  // on the same object
    ResourceCollectData _collectData;
    bool _uploading = false;
};

}  // namespace seaside
