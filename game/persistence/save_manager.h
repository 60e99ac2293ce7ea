#pragma once
// SaveManager: the one door through which game components reach the saved state.
//
// - Keyed Upload / Download / TryDownload / Delete forward to the save store (InternalSaveHandler).
//   Upload also marks the state dirty; Delete does not.
// - At its first frame it raises OnDownload then OnAfterDownload (components read their state),
//   and starts the autosave loop when `_autoSave` is set.
// - Every save first raises OnBeforeUpload then OnUpload (components put their records back),
//   then writes the document:
//     * autosave loop: after `_saveIntervalSeconds` of real time, and only while dirty, in the
//       background; at most one background write runs at a time;
//     * application pause (also the end of a run, see Application::Quit): at once on the main
//       thread; a background write in flight is waited for first, so what is current is written;
//     * ForceSave(): the same immediate save.
//
// The four events are static: subscribing adds to the live instance's list (which must exist),
// unsubscribing without a live instance does nothing, so components may unsubscribe while the
// scene is being torn down.
//
//   SaveManager::OnUpload.Subscribe(this, &MoneyStackSaveHandler::Save);
//   SaveManager::OnUpload.Unsubscribe(this, &MoneyStackSaveHandler::Save);
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/world_local.h"
#include "engine/io/background_write.h"
#include "game/framework/singleton.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside {

class SaveManager;

// A static event of the save manager that forwards to the live instance's callback list.
class SaveManagerEvent {
public:
    using Handler = Event<>::Handler;

    explicit constexpr SaveManagerEvent(Event<> SaveManager::*list) : _list(list) {}

    template <class T>
    void Subscribe(T* target, void (T::*member)()) const {
        Subscribe(Handler(target, member));
    }
    template <class F>
    void Subscribe(SubscriptionKey key, F&& callable) const {
        Subscribe(Handler(key, std::forward<F>(callable)));
    }
    void Subscribe(Handler handler) const;

    template <class T>
    void Unsubscribe(T* target, void (T::*member)()) const {
        Unsubscribe(SubscriptionKey::Member(target, member));
    }
    void Unsubscribe(const SubscriptionKey& key) const;

private:
    Event<> SaveManager::*_list;
};

class SaveManager : public Singleton<SaveManager> {
    SEASIDE_TYPE(SaveManager, Singleton<SaveManager>)

public:
    static const SaveManagerEvent OnDownload;
    static const SaveManagerEvent OnAfterDownload;
    static const SaveManagerEvent OnBeforeUpload;
    static const SaveManagerEvent OnUpload;

    // The authored `_saveIntervalSeconds` must lie in this range (content validation reports others).
    static constexpr double MinSaveIntervalSeconds = 0.1;
    static constexpr double MaxSaveIntervalSeconds = 3600;

    int CreationOrder() const override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Marks the state dirty, then puts the record into the document. The file is not written.
    template <class T>
    static void Upload(const std::string& key, const T& saveObject) {
        SetDirty();
        InternalSaveHandler::Upload(key, saveObject);
    }
    template <class T>
    static T Download(const std::string& key) {
        return InternalSaveHandler::Download<T>(key);
    }
    template <class T>
    static bool TryDownload(const std::string& key, T& savedObject) {
        return InternalSaveHandler::TryDownload(key, savedObject);
    }
    static void Delete(const std::string& key);

    static void SetDirty();
    static bool IsDirty();
    // Puts everything back and writes the file now, after a background write in flight.
    static void ForceSave();
    // Deletes the save file; the document and the dirty flag stay as they are.
    static void ClearSaveData();
    // The put-back alone: raises OnBeforeUpload then OnUpload, so every owner puts its current
    // record into the document. Nothing is written and the dirty flag stays set.
    static void UploadData();

    // A world whose frames must not depend on the disk (a headless run, which replays exactly): a
    // periodic write that outlasts its interval is waited for, at the cost of wall time only. A
    // played game never waits on the disk.
    static void PaceWritesByFrames(bool paced) { _pacedByFrames = paced; }

private:
    friend class SaveManagerEvent;

    static SaveManager* Instance();

    void Download();
    void RaiseUploadEvents();
    void UploadDataAndSaveToStorage();
    Routine AutoSaveLoop();

    bool _autoSave = false;
    float _saveIntervalSeconds = 1;

    Event<> _onDownload;
    Event<> _onAfterDownload;
    Event<> _onBeforeUpload;
    Event<> _onUpload;

    bool _dirty = false;
    bool _asyncSaving = false;
    struct PacedByFramesTag;
    static inline WorldLocal<bool, PacedByFramesTag> _pacedByFrames;
};

}  // namespace seaside
