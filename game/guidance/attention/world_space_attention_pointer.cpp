/*
 * Stands this object on the goal and runs an endless tween on the arrow model below it. LateUpdate
 * moves only this object and the tween only the model's local position, so following and bobbing
 * add up without overwriting each other. A new target restarts the bobbing from the start.
 */
#include "game/guidance/attention/world_space_attention_pointer.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/tween/tweening.h"
#include "engine/tween/tweens.h"

namespace seaside {

void WorldSpaceAttentionPointer::SetTarget(Transform* targetTransform, const Vector3& offset, bool follow) {
    _followTarget = follow;
    _targetTransform = Ref<Transform>(targetTransform);
    Transform* model = _animatedPointerTransform.Get();
    if (model) model->GetGameObject().SetActive(targetTransform != nullptr);
    // A tween with -1 loops never ends by itself, so the old one must be killed before another
    // starts on the same model, and also when the new target is none.
    StopBobbing();
    if (!targetTransform) return;
    // Done even without following: the arrow then stays where the target stood at this call.
    GetTransform().SetPosition(targetTransform->Position());
    if (!model) return;
    // This is the tween's starting point. With the default offsets (0, 2, 0) and (0, 1, 0) the
    // model swings between heights 2 and 1, half a second each way.
    model->SetLocalPosition(offset);
    Tweens::LocalMove(*model, _animationOffset, _animationDuration)
        .SetEase(_animationEase)
        .SetLoops(-1, LoopType::Yoyo);
}

void WorldSpaceAttentionPointer::ClearTarget() {
    _targetTransform.Reset();
    if (Transform* model = _animatedPointerTransform.Get()) model->GetGameObject().SetActive(false);
    StopBobbing();
}

void WorldSpaceAttentionPointer::LateUpdate() {
    if (!_followTarget) return;
    if (const Transform* target = _targetTransform.Get()) GetTransform().SetPosition(target->Position());
}

void WorldSpaceAttentionPointer::StopBobbing() {
    if (Transform* model = _animatedPointerTransform.Get()) Tweening::Kill(*model);
}

SEASIDE_REGISTER(WorldSpaceAttentionPointerBase) {}

SEASIDE_REGISTER(WorldSpaceAttentionPointer) {
    t.Field("_animatedPointerTransform", &WorldSpaceAttentionPointer::_animatedPointerTransform)
        .Field("_animationOffset", &WorldSpaceAttentionPointer::_animationOffset)
        .Field("_animationDuration", &WorldSpaceAttentionPointer::_animationDuration, FieldRange{0.01, 3600})
        .Field("_animationEase", &WorldSpaceAttentionPointer::_animationEase)
        .Field("_targetTransform", &WorldSpaceAttentionPointer::_targetTransform)
        .Field("_followTarget", &WorldSpaceAttentionPointer::_followTarget);
}

}  // namespace seaside
