#pragma once
// AttentionCameraInputBlocker: hides the player's input controls (the on-screen stick) while the
// attention camera shows a goal, so the player cannot walk away from the view; they come back when
// the normal view returns. Enabled during a showing, it hides them at once; disabled while it hides
// them, it gives them back, so the player is never left without controls.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace seaside {

class AttentionCameraInputBlocker : public Component {
    SEASIDE_TYPE(AttentionCameraInputBlocker, Component)

public:
    void SetInputObject(GameObject* inputObject) { _inputObject = Ref<GameObject>(inputObject); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void HideInput();
    void ShowInput();

    Ref<GameObject> _inputObject;
    bool _hidden = false;  // run-time state: this blocker made the controls inactive
};

}  // namespace seaside
