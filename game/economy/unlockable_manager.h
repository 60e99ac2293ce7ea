#pragma once
// UnlockableManager: owns the state of every unlockable, resolves dependencies, raises the unlock
// events and saves the states under "unlockableData" ({"<id>": {"Unlocked": true}, ...}).
//
// At creation it reads the saved states (an entry with UnlockedByDefault is unlocked whatever the
// save says) and wires the dependency graph; it is ready before any loadable scene object runs.
// Unlocks only ever go from locked to unlocked.
//
//   UnlockableManager::Instance()->UnlockObject("shelf_2");
//   UnlockableManager::Instance()->SubscribeToUnlockEvent("shelf_2", this, &Shelf::Show);
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/event.h"
#include "game/economy/unlockable_database.h"
#include "game/economy/unlockable_graph.h"
#include "game/economy/unlockable_object_save_data.h"
#include "game/framework/singleton.h"

namespace seaside {

class UnlockableManager : public Singleton<UnlockableManager> {
    SEASIDE_TYPE(UnlockableManager, Singleton<UnlockableManager>)

public:
    static constexpr const char* SaveKey = "unlockableData";
    using Action = Event<>::Handler;

    static UnlockableManager* Instance() { return _instance.Get(); }

    // Raised by every direct UnlockObject call of a known id, also when it was unlocked already,
    // after the unlock and everything it propagated. Unlocks through dependencies do not raise it.
    Event<const std::string&> ObjectUnlocked;

    void Awake() override;
    void OnDestroy() override;

    // Unlocks a locked unlockable (raising its unlock event and propagating to its dependents),
    // then raises ObjectUnlocked. An unknown id is logged and ignored.
    void UnlockObject(const std::string& id);
    // False for an unknown id (logged).
    bool IsObjectUnlocked(const std::string& id) const;
    // Whether the database lists the id (nothing is logged).
    bool HasUnlockable(std::string_view id) const { return _liveObjects.Find(id) != nullptr; }

    // The action runs once, when the unlockable goes from locked to unlocked (directly or through
    // its dependencies). Subscribing to an unlockable that is unlocked already does nothing.
    void SubscribeToUnlockEvent(const std::string& id, Action action);
    template <class T>
    void SubscribeToUnlockEvent(const std::string& id, T* target, void (T::*member)()) {
        SubscribeToUnlockEvent(id, Action(target, member));
    }
    void UnsubscribeToUnlockEvent(const std::string& id, const SubscriptionKey& action);
    template <class T>
    void UnsubscribeToUnlockEvent(const std::string& id, T* target, void (T::*member)()) {
        UnsubscribeToUnlockEvent(id, SubscriptionKey::Member(target, member));
    }

    const UnlockableDatabase* Database() const { return _unlockableDatabase.Get(); }
    void SetUnlockableDatabase(UnlockableDatabase* database) { _unlockableDatabase = database; }
    // The live objects in database order (debug views, tests).
    const std::vector<UnlockableLiveObject>& LiveObjects() const { return _liveObjects.LiveObjects(); }

private:
    void LoadSaveData();
    void CreateLiveObjects();
    void SaveToDatabase();
    void RebuildStates();
    bool WriteStatesInPlace();
    bool SavedStatesMatchLiveObjects() const;
    UnlockableLiveObject* FindOrLog(const std::string& id);
    const UnlockableLiveObject* FindOrLog(const std::string& id) const;

    Ref<UnlockableDatabase> _unlockableDatabase;
    UnlockableGraph _liveObjects;
    std::unordered_map<std::string, UnlockableObjectSaveData> _saveData;
    Json _states;                   // what was last put into the document, one member per live object
    bool _statesUploaded = false;  // the document holds the states of _saveData
};

}  // namespace seaside
