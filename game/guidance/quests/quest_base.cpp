/*
 * Moves a quest through its steps behind three flags, for listening, completed and claimed. Each
 * flag changes before the work it guards, so a call that comes back in from an event handler finds
 * it changed and returns. Activate resets the completed and claimed flags, which lets the same
 * object run again.
 */
#include "game/guidance/quests/quest_base.h"

#include "game/guidance/attention/attention_camera.h"
#include "game/guidance/attention/attention_pointer.h"

namespace seaside {

void QuestBase::Activate() {
    _completed = false;
    _claimed = false;
    Preview(true);
    OnActivated.Invoke();
    // Listeners of OnActivated run before the source is subscribed. A quest still listening from
    // earlier is not subscribed a second time.
    StartListening();
}

void QuestBase::Preview(bool firstTime) {
    if (firstTime) {
        if (IsCompleted()) return;
        // The pointer is set only at activation; a later request by the player brings up the
        // camera target alone.
        SetPointer();
    } else if (AttentionCamera::HasAttention()) {
        return;
    }
    if (_attentionTargetData.HasCameraAttention) AttentionCamera::EnqueueAttentionTarget(_attentionTargetData.CameraSettings);
}

void QuestBase::SetPointer() {
    if (_attentionTargetData.HasPointerAttention) AttentionPointer::SetTarget(_attentionTargetData.PointerSettings);
}

void QuestBase::ClearPointer() {
    // A quest without pointer data leaves the pointer alone, as it never set one.
    if (_attentionTargetData.HasPointerAttention) AttentionPointer::ClearTarget();
}

void QuestBase::Complete() {
    if (_completed) return;
    _completed = true;
    // Unsubscribed before anything the completion causes (an auto-claimed reward in the very
    // resource the quest counts) can reach the quest again.
    StopListening();
    ClearPointer();
    OnCompleted.Invoke();
    if (_autoComplete) Claim();
}

void QuestBase::Claim() {
    if (_claimed) return;
    _claimed = true;
    // Matters for a claim that comes without Complete; after Complete the listening has already
    // ended and this does nothing.
    StopListening();
    OnClaimed.Invoke();  // the chain moves on (and is saved) before the reward is paid
    if (_claimHandler) _claimHandler->Claim();
}

void QuestBase::StartListening() {
    if (_listening) return;
    _listening = true;
    OnStartListening();
}

void QuestBase::StopListening() {
    if (!_listening) return;
    _listening = false;
    OnStopListening();
}

SEASIDE_REGISTER(QuestBase) {
    t.Field("OnActivated", &QuestBase::OnActivated)
        .Field("OnCompleted", &QuestBase::OnCompleted)
        .Field("OnProgressChanged", &QuestBase::OnProgressChanged)
        .Field("OnClaimed", &QuestBase::OnClaimed)
        .Field("_attentionTargetData", &QuestBase::_attentionTargetData)
        .Field("_sprite", &QuestBase::_sprite)
        .Field("_questId", &QuestBase::_questId)
        .Field("_questText", &QuestBase::_questText)
        .Field("_saveOnComplete", &QuestBase::_saveOnComplete)
        .Field("_claimHandler", &QuestBase::_claimHandler)
        .Field("_autoComplete", &QuestBase::_autoComplete);
}

}  // namespace seaside
