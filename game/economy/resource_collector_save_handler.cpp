/*
 * Carries a spot's payment between the save and the collector on the same object. Load reads the
 * record and initializes the collector from it. From Start on, each upload event writes the amount
 * back, while completion sets the paid flag and writes at once. Both writes go through
 * _collectData, so later uploads keep the flag.
 */
#include "game/economy/resource_collector_save_handler.h"

#include "game/persistence/save_manager.h"

namespace seaside {

IValueCollector* ResourceCollectorSaveHandler::Collector() {
    // A found collector is cached; a failed lookup is retried and logged on each call.
    if (!_collector) _collector = GetComponent<IValueCollector>();
    if (!_collector) VeltoLogger::Error("ResourceCollectorSaveHandler: no collector on " + GetGameObject().Name(), this);
    return _collector;
}

void ResourceCollectorSaveHandler::Load() {
    IValueCollector* collector = Collector();
    if (!collector) return;
    collector->OnCollectCompleted.Unsubscribe(this, &ResourceCollectorSaveHandler::SaveEventInvoked);
    collector->OnCollectCompleted.Subscribe(this, &ResourceCollectorSaveHandler::SaveEventInvoked);
    // Cleared first, so a repeated Load without a record doesn't keep the previous values.
    _collectData = {};
    SaveManager::TryDownload(_databaseKey, _collectData);  // a missing record reads as unpaid
    collector->Initialize(_collectData.collectedAmount, _collectData.collectEventInvoked);
}

void ResourceCollectorSaveHandler::Start() {
    SaveManager::OnUpload.Subscribe(this, &ResourceCollectorSaveHandler::UploadData);
    _uploading = true;
}

void ResourceCollectorSaveHandler::OnDestroy() {
    // _uploading is set only in Start, so an object destroyed before that has nothing to
    // unsubscribe.
    if (_uploading) SaveManager::OnUpload.Unsubscribe(this, &ResourceCollectorSaveHandler::UploadData);
    _uploading = false;
}

void ResourceCollectorSaveHandler::SaveEventInvoked() {
    _collectData.collectEventInvoked = true;
    UploadData();
}

void ResourceCollectorSaveHandler::UploadData() {
    IValueCollector* collector = Collector();
    if (!collector) return;
    // With 30 landed and 10 still in flight, this stores 40.
    _collectData.collectedAmount = collector->CurrentValueIncludingPending();
    SaveManager::Upload(_databaseKey, _collectData);
}

SEASIDE_REGISTER(ResourceCollectData) {
    t.Field("collectedAmount", &ResourceCollectData::collectedAmount)
        .Field("collectEventInvoked", &ResourceCollectData::collectEventInvoked);
}

SEASIDE_REGISTER(ResourceCollectorSaveHandler) {
    t.Implements<ILoadable>().Field("_databaseKey", &ResourceCollectorSaveHandler::_databaseKey);
}

}  // namespace seaside
