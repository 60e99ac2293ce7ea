#pragma once
// PositionSaveHandler: keeps where its object stands across a quit, so that a player who closes the
// app and opens it again goes on from where they stood (content places it: the player has one).
//
// Saved under _saveKey as the world position and the heading (degrees about the vertical):
//
//   "playerPosition": {"x": 3.5, "y": 1, "z": -6, "yaw": 90}
//
// Only a place the object stands on by itself is kept: while it is active and under the parent it
// had when the scene was built. Riding something (a boat: the figure is the vehicle's child) or
// hidden, the save holds no place, and the next launch starts it where the scene puts it (after a
// launch nobody is aboard). At the first frame a saved place is taken at once; a save without the
// member (an older one) leaves the object where the scene puts it, as before.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/io/json.h"

namespace seaside {

class Transform;

struct SavedPosition {
    float x = 0;
    float y = 0;
    float z = 0;
    float yaw = 0;
    bool operator==(const SavedPosition&) const = default;
    SEASIDE_JSON_RECORD(SavedPosition, x, y, z, yaw)
};

class PositionSaveHandler : public Component {
    SEASIDE_TYPE(PositionSaveHandler, Component)

public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Save();
    const std::string& SaveKey() const { return _saveKey; }
    void SetSaveKey(std::string key) { _saveKey = std::move(key); }

private:
    void Restore();
    // Standing by itself: active and under the parent it was built with.
    bool StandsAlone() const;

    std::string _saveKey = "playerPosition";
    Ref<Transform> _builtParent;
    bool _documentHolds = false;  // the document has a place under _saveKey
    SavedPosition _last;          // what it holds then
    bool _subscribed = false;
};

}  // namespace seaside
