#pragma once
// Debug_ReloadHandler: restarts the game from its start scene for the debug menu. At creation it
// becomes the handler in use and keeps its own object across scene loads. ForceReloadApplication
// destroys the persistent objects (save store, save manager, databases, managers) and the handler's
// own object, then loads the start scene, which creates them all anew: the save store reads the
// file again.
//
// Once the save data has been cleared (ClearSaveDataForReload), nothing may write the save file
// again before the restart: the persistent objects are switched off at once, which stops the
// autosave loop and keeps the pause save from running, and no forced save follows.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world_local.h"
#include "game/framework/world_instance.h"

namespace seaside {

class Debug_ReloadHandler : public Component {
    SEASIDE_TYPE(Debug_ReloadHandler, Component)

public:
    void Awake() override;

    static void ForceReloadApplication();
    // Waits for a background write in flight, writes everything current, then restarts.
    static void SaveAndReload();
    // Waits for a background write in flight (it would land after the delete), deletes the save
    // file, refuses every later write of this run, then restarts.
    static void ClearSaveDataAndReload();
    // True from a clear until the world is rebuilt (or reset).
    static bool SaveDataCleared() { return _saveDataCleared; }

private:
    Ref<GameObject> _persistentObjectsParent;

    static inline WorldInstance<Debug_ReloadHandler> _instance;
    struct SaveDataClearedTag;
    static inline WorldLocal<bool, SaveDataClearedTag> _saveDataCleared;
};

}  // namespace seaside
