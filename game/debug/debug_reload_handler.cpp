/*
 * Restarts the game from its start scene, with an optional save or wipe first. Awake publishes the
 * instance that the static calls look up, and SaveAndReload and ClearSaveDataAndReload both end in
 * ForceReloadApplication. The cleared flag links them: a clear sets it, a later save request reads
 * it, and the next Awake resets it.
 */
#include "game/debug/debug_reload_handler.h"

#include "engine/core/registry.h"

#include "engine/core/application.h"
#include "game/framework/scene_start.h"
#include "game/framework/velto_logger.h"
#include "game/persistence/internal_save_handler.h"
#include "game/persistence/save_manager.h"

namespace seaside {

SEASIDE_REGISTER(Debug_ReloadHandler) {
    t.Field("_persistentObjectsParent", &Debug_ReloadHandler::_persistentObjectsParent);
}

namespace {
constexpr int StartSceneIndex = 0;
}

void Debug_ReloadHandler::Awake() {
    _instance = this;
    _saveDataCleared = false;  // the world was rebuilt: the new save store may write again
    GameObject& own = GetGameObject();
    // A nested handler is still the instance in use, but the return also skips the lookup of the
    // persistent root below.
    if (own.GetTransform().Parent()) {
        VeltoLogger::Warning("Debug_ReloadHandler is not on a root object; it does not survive scene loads!", this);
        return;
    }
    DontDestroyOnLoad(&own);
    // A handler placed in a later scene cannot name the start scene's objects: it takes the root
    // that the start scene keeps across loads.
    if (!_persistentObjectsParent)
        if (auto* keeper = FindObjectOfType<PersistAcrossScenes>(true)) _persistentObjectsParent = keeper->gameObject();
}

void Debug_ReloadHandler::ForceReloadApplication() {
    Debug_ReloadHandler* handler = _instance.Get();
    if (!handler) {
        VeltoLogger::Error("Debug_ReloadHandler instance was not found!");
        return;
    }
    if (GameObject* persistent = handler->_persistentObjectsParent.Get()) Destroy(persistent);
    Destroy(handler->gameObject());
    SceneManager::LoadScene(StartSceneIndex);
}

void Debug_ReloadHandler::SaveAndReload() {
    // After a clear, a forced save would write the wiped progress back from memory, so the call
    // becomes a plain restart.
    if (_saveDataCleared) {
        VeltoLogger::Warning("Save data was cleared; the game restarts without saving.");
    } else {
        InternalSaveHandler::WaitForBackgroundWrite();
        SaveManager::ForceSave();
    }
    ForceReloadApplication();
}

void Debug_ReloadHandler::ClearSaveDataAndReload() {
    InternalSaveHandler::WaitForBackgroundWrite();
    SaveManager::ClearSaveData();
    // Stays set even when no handler is found and the restart fails, so a later SaveAndReload
    // still skips its save.
    _saveDataCleared = true;
    if (Debug_ReloadHandler* handler = _instance.Get())
        if (GameObject* persistent = handler->_persistentObjectsParent.Get()) persistent->SetActive(false);
    ForceReloadApplication();
}

}  // namespace seaside
