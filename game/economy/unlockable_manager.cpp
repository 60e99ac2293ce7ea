#include "game/economy/unlockable_manager.h"

#include "game/economy/unlockable_messages.h"
#include "game/framework/velto_logger.h"
#include "game/persistence/save_manager.h"

namespace seaside {

void UnlockableManager::Awake() {
    Singleton<UnlockableManager>::Awake();
    LoadSaveData();
    CreateLiveObjects();
    SaveManager::OnUpload.Subscribe(this, &UnlockableManager::SaveToDatabase);
}

void UnlockableManager::OnDestroy() {
    // OnUpload is a static member and can outlive this manager, so the handler has to go before
    // the manager does.
    SaveManager::OnUpload.Unsubscribe(this, &UnlockableManager::SaveToDatabase);
}

void UnlockableManager::LoadSaveData() {
    _saveData.clear();
    _statesUploaded = false;
    Json saved;
    if (SaveManager::TryDownload(SaveKey, saved)) {
        if (saved.is_object()) {
            for (auto it = saved.begin(); it != saved.end(); ++it) {
                const std::string what = "the saved state of unlockable \"" + it.key() + "\"";
                if (auto state = FromJson<UnlockableObjectSaveData>(it.value(), what))
                    _saveData[it.key()] = *state;
            }
        } else {
            VeltoLogger::Error(std::string("The saved unlockable states under \"") + SaveKey +
                               "\" are not an object; every unlockable starts from its default");
        }
    }
    if (const UnlockableDatabase* database = _unlockableDatabase.Get())
        for (const UnlockableDataObject& entry : database->Unlockables())
            _saveData.try_emplace(entry.Id, UnlockableObjectSaveData{entry.UnlockedByDefault});
}

void UnlockableManager::CreateLiveObjects() {
    const UnlockableDatabase* database = _unlockableDatabase.Get();
    if (!database) {
        VeltoLogger::Error("UnlockableManager has no unlockable database: nothing can be unlocked", this);
        _liveObjects.Clear();
        return;
    }
    _liveObjects.Build(database->Unlockables(), [this](const UnlockableDataObject& entry) {
        // The default wins over the save: an entry saved as locked whose UnlockedByDefault is now
        // true starts unlocked. The reverse also holds, so a saved unlock survives a default of
        // false.
        return entry.UnlockedByDefault || _saveData[entry.Id].Unlocked;
    });
}

// Every autosave asks; the states are put into the document only when one changed since they were
// last put there (or never were), so a steady save makes no text and allocates nothing. A change
// is written into the kept states in place (a flag flips), so it allocates nothing either.
void UnlockableManager::SaveToDatabase() {
    if (_statesUploaded && SavedStatesMatchLiveObjects()) return;
    if (!_statesUploaded || !WriteStatesInPlace()) RebuildStates();
    SaveManager::Upload(SaveKey, _states);
    _statesUploaded = true;
}

// Rebuilt from the live objects, so saved ids that left the database are dropped.
void UnlockableManager::RebuildStates() {
    _saveData.clear();
    _states = Json::object();
    for (const UnlockableLiveObject& object : _liveObjects.LiveObjects()) {
        const UnlockableObjectSaveData state{object.Unlocked()};
        _saveData.emplace(object.Id(), state);
        _states[object.Id()] = state;
    }
}

// The kept states list the live objects in order (the last rebuild made them so); false when they
// do not, and nothing is written.
bool UnlockableManager::WriteStatesInPlace() {
    const auto& live = _liveObjects.LiveObjects();
    if (!_states.is_object() || _states.size() != live.size() || _saveData.size() != live.size()) return false;
    auto& members = _states.get_ref<Json::object_t&>();
    auto member = members.begin();
    for (const UnlockableLiveObject& object : live)
        if ((member++)->first != object.Id() || !_saveData.contains(object.Id())) return false;
    member = members.begin();
    for (const UnlockableLiveObject& object : live) {
        const UnlockableObjectSaveData state{object.Unlocked()};
        _saveData.find(object.Id())->second = state;
        WriteJsonInPlace((member++)->second, state);
    }
    return true;
}

bool UnlockableManager::SavedStatesMatchLiveObjects() const {
    const auto& live = _liveObjects.LiveObjects();
    if (live.size() != _saveData.size()) return false;
    for (const UnlockableLiveObject& object : live) {
        const auto found = _saveData.find(object.Id());
        if (found == _saveData.end() || found->second.Unlocked != object.Unlocked()) return false;
    }
    return true;
}

UnlockableLiveObject* UnlockableManager::FindOrLog(const std::string& id) {
    UnlockableLiveObject* object = _liveObjects.Find(id);
    if (!object) VeltoLogger::Error(UnlockableMessages::NotFound(id));
    return object;
}

const UnlockableLiveObject* UnlockableManager::FindOrLog(const std::string& id) const {
    const UnlockableLiveObject* object = _liveObjects.Find(id);
    if (!object) VeltoLogger::Error(UnlockableMessages::NotFound(id));
    return object;
}

void UnlockableManager::UnlockObject(const std::string& id) {
    UnlockableLiveObject* object = FindOrLog(id);
    if (!object) return;
    // The save is marked dirty so that the periodic save writes an unlock even when nothing else
    // changed with it.
    if (_liveObjects.Unlock(*object)) SaveManager::SetDirty();
    ObjectUnlocked.Raise(object->Id());
}

bool UnlockableManager::IsObjectUnlocked(const std::string& id) const {
    const UnlockableLiveObject* object = FindOrLog(id);
    // Unknown and locked look the same to the caller; HasUnlockable tells them apart.
    return object && object->Unlocked();
}

void UnlockableManager::SubscribeToUnlockEvent(const std::string& id, Action action) {
    UnlockableLiveObject* object = FindOrLog(id);
    if (!object || object->Unlocked()) return;  // an unlocked object never fires again
    object->UnlockEvent.Subscribe(std::move(action));
}

void UnlockableManager::UnsubscribeToUnlockEvent(const std::string& id, const SubscriptionKey& action) {
    // Unlike subscribing, this does not skip unlocked objects: RemoveLock and ApplyUnlockedState
    // unsubscribe from inside the unlock handler, when the object is already unlocked.
    if (UnlockableLiveObject* object = FindOrLog(id)) object->UnlockEvent.Unsubscribe(action);
}

SEASIDE_REGISTER(UnlockableManager) {
    t.Field("_unlockableDatabase", &UnlockableManager::_unlockableDatabase)
        .Method("UnlockObject", &UnlockableManager::UnlockObject);
}

}  // namespace seaside
