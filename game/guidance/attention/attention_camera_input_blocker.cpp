/*
 * Switches one input object off and on with the attention camera's begin and end events, which it
 * listens to from OnEnable to OnDisable.
 */
#include "game/guidance/attention/attention_camera_input_blocker.h"

#include "game/guidance/attention/attention_camera.h"

namespace seaside {

void AttentionCameraInputBlocker::OnEnable() {
    AttentionCamera::AddAttentionBeginListener(this, &AttentionCameraInputBlocker::HideInput);
    AttentionCamera::AddAttentionEndListener(this, &AttentionCameraInputBlocker::ShowInput);
    // The begin event fires only for the first request of a showing, so a blocker enabled in the
    // middle of one has to ask.
    if (AttentionCamera::HasAttention()) HideInput();
}

void AttentionCameraInputBlocker::OnDisable() {
    AttentionCamera::RemoveAttentionBeginListener(this, &AttentionCameraInputBlocker::HideInput);
    AttentionCamera::RemoveAttentionEndListener(this, &AttentionCameraInputBlocker::ShowInput);
    // Controls this blocker did not hide are left as they are.
    if (_hidden) ShowInput();
}

void AttentionCameraInputBlocker::HideInput() {
    if (GameObject* input = _inputObject.Get()) {
        input->SetActive(false);
        _hidden = true;
    }
}

void AttentionCameraInputBlocker::ShowInput() {
    _hidden = false;
    GameObject* input = _inputObject.Get();
    if (input && !input->IsDestroyPending()) input->SetActive(true);
}

SEASIDE_REGISTER(AttentionCameraInputBlocker) { t.Field("_inputObject", &AttentionCameraInputBlocker::_inputObject); }

}  // namespace seaside
