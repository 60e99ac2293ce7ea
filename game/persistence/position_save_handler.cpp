/*
 * Puts an object's world position and heading into the save document at each upload event, and
 * takes them back once in Start. Awake notes the parent that StandsAlone later compares against.
 * _documentHolds and _last mirror the member under _saveKey, so Save can skip an unchanged place
 * and delete only what was put.
 */
#include "game/persistence/position_save_handler.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "game/framework/velto_logger.h"
#include "game/persistence/save_manager.h"

namespace seaside {

void PositionSaveHandler::Awake() { _builtParent = GetTransform().Parent(); }

void PositionSaveHandler::Start() {
    if (_saveKey.empty()) {
        VeltoLogger::Error("PositionSaveHandler on " + GetGameObject().Name() + " has no _saveKey; it keeps nothing", this);
        return;
    }
    SaveManager::OnUpload.Subscribe(this, &PositionSaveHandler::Save);
    _subscribed = true;
    Restore();
}

void PositionSaveHandler::OnDestroy() {
    if (_subscribed) SaveManager::OnUpload.Unsubscribe(this, &PositionSaveHandler::Save);
    _subscribed = false;
}

bool PositionSaveHandler::StandsAlone() const {
    return GetGameObject().ActiveInHierarchy() && GetTransform().Parent() == _builtParent.Get();
}

void PositionSaveHandler::Restore() {
    SavedPosition saved;
    if (!SaveManager::TryDownload(_saveKey, saved)) return;
    // Noted before the finite check, so a rejected entry still counts as held: Save can delete it,
    // or replace it, since a NaN never equals the current place.
    _documentHolds = true;
    _last = saved;
    if (!std::isfinite(saved.x) || !std::isfinite(saved.y) || !std::isfinite(saved.z) || !std::isfinite(saved.yaw)) {
        VeltoLogger::Warning("saved entry \"" + _saveKey + "\" is not a finite place; " + GetGameObject().Name() +
                                 " starts where the scene puts it",
                             this);
        return;
    }
    Transform& transform = GetTransform();
    transform.SetPosition(Vector3(saved.x, saved.y, saved.z));
    // Only the heading is replaced: angles (10, 0, 5) with a saved yaw of 90 become (10, 90, 5).
    Vector3 euler = transform.EulerAngles();
    euler.y = saved.yaw;
    transform.SetEulerAngles(euler);
}

// The place goes into the document when it moved since it was put last; away from its own footing
// the member is taken out, so a launch never starts the object where it only rode.
void PositionSaveHandler::Save() {
    if (!StandsAlone()) {
        if (_documentHolds) SaveManager::Delete(_saveKey);
        // With this cleared, the first save back on its own footing uploads even if the place
        // equals _last.
        _documentHolds = false;
        return;
    }
    const Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const SavedPosition now{position.x, position.y, position.z, transform.EulerAngles().y};
    if (_documentHolds && now == _last) return;
    SaveManager::Upload(_saveKey, now);
    _last = now;
    _documentHolds = true;
}

SEASIDE_REGISTER(PositionSaveHandler) { t.Field("_saveKey", &PositionSaveHandler::_saveKey); }

}  // namespace seaside
