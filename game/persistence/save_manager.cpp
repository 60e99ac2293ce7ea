#include "game/persistence/save_manager.h"

#include "engine/time/time.h"

namespace seaside {

const SaveManagerEvent SaveManager::OnDownload{&SaveManager::_onDownload};
const SaveManagerEvent SaveManager::OnAfterDownload{&SaveManager::_onAfterDownload};
const SaveManagerEvent SaveManager::OnBeforeUpload{&SaveManager::_onBeforeUpload};
const SaveManagerEvent SaveManager::OnUpload{&SaveManager::_onUpload};

// --- events ------------------------------------------------------------------------------------

void SaveManagerEvent::Subscribe(Handler handler) const {
    SaveManager* manager = SaveManager::Instance();
    if (!manager) {
        VeltoLogger::Error("SaveManager does not exist yet: the subscription to its event was dropped");
        return;
    }
    (manager->*_list).Subscribe(std::move(handler));
}

void SaveManagerEvent::Unsubscribe(const SubscriptionKey& key) const {
    if (SaveManager* manager = SaveManager::Instance()) (manager->*_list).Unsubscribe(key);
}

// --- static operations -------------------------------------------------------------------------

SaveManager* SaveManager::Instance() {
    return _instance.Get();
}

void SaveManager::Delete(const std::string& key) {
    InternalSaveHandler::Delete(key);
}

void SaveManager::SetDirty() {
    if (SaveManager* manager = Instance()) manager->_dirty = true;
}

bool SaveManager::IsDirty() {
    const SaveManager* manager = Instance();
    return manager && manager->_dirty;
}

void SaveManager::ForceSave() {
    if (SaveManager* manager = Instance()) manager->UploadDataAndSaveToStorage();
}

void SaveManager::ClearSaveData() {
    InternalSaveHandler::ClearSaveData();
}

// --- lifecycle ---------------------------------------------------------------------------------

int SaveManager::CreationOrder() const {
    return ExecutionOrder::SaveManager;
}

void SaveManager::Start() {
    Download();
    if (_autoSave) StartRoutine(AutoSaveLoop());
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) UploadDataAndSaveToStorage();
}

void SaveManager::Download() {
    _onDownload.Raise();
    _onAfterDownload.Raise();
}

void SaveManager::UploadData() {
    if (SaveManager* manager = Instance()) manager->RaiseUploadEvents();
}

// The handlers' Upload calls set the dirty flag again; the savers clear it right after.
void SaveManager::RaiseUploadEvents() {
    _onBeforeUpload.Raise();
    _onUpload.Raise();
}

// Always writes what is current: a background write in flight (also one that finished but that the
// loop has not seen yet) is waited for by SaveToStorage, and this newer text lands after it.
void SaveManager::UploadDataAndSaveToStorage() {
    RaiseUploadEvents();
    _dirty = false;
    // A failed write keeps the state dirty, so the next periodic save tries again.
    if (!InternalSaveHandler::SaveToStorage()) _dirty = true;
}

Routine SaveManager::AutoSaveLoop() {
    co_await WaitForSecondsRealtime(_saveIntervalSeconds);
    while (true) {
        if (!_dirty) co_await WaitUntil([this] { return _dirty; });
        RaiseUploadEvents();
        _dirty = false;
        const double began = Time::UnscaledTime();
        const auto intervalPassed = [this, began] { return Time::UnscaledTime() - began >= _saveIntervalSeconds; };
        const BackgroundWrite& write = InternalSaveHandler::SaveToStorageAsync();
        _asyncSaving = true;
        co_await WaitUntil([&write, &intervalPassed] { return write.IsDone() || intervalPassed(); });
        if (!write.IsDone()) {
            if (_pacedByFrames) {
                InternalSaveHandler::WaitForBackgroundWrite();
            } else {
                co_await WaitFor(write);
            }
        }
        _asyncSaving = false;
        if (!write.Succeeded()) _dirty = true;
        // The next cycle counts from this one's start, not from the end of its write, so the frames
        // a run saves on (and what each save holds) do not follow the disk's speed.
        co_await WaitUntil(intervalPassed);
    }
}

SEASIDE_REGISTER(SaveManager) {
    t.Field("_autoSave", &SaveManager::_autoSave)
        .Field("_saveIntervalSeconds", &SaveManager::_saveIntervalSeconds,
               FieldRange{SaveManager::MinSaveIntervalSeconds, SaveManager::MaxSaveIntervalSeconds});
}

}  // namespace seaside
