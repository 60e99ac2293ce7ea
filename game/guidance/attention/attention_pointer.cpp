/*
 * Passes one goal on to as many as three markers: a static call finds the live instance, which
 * hands the target to the world arrow, the screen marker and the ground stripe. Each marker
 * reference is optional and is skipped when it gives none. The target is kept by the markers
 * themselves, so nothing is remembered here between calls.
 */
#include "game/guidance/attention/attention_pointer.h"

#include "engine/core/game_object.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void AttentionPointer::SetTarget(const AttentionPointerSettings& settings) {
    if (AttentionPointer* pointer = Instance("SetTarget")) pointer->Mark(settings);
}

void AttentionPointer::ClearTarget() {
    if (AttentionPointer* pointer = Instance("ClearTarget")) pointer->Clear();
}

AttentionPointer* AttentionPointer::Instance(const char* operation) {
    AttentionPointer* pointer = _instance.Get();
    if (!pointer) VeltoLogger::Error(std::string("AttentionPointer.") + operation + ": there is no attention pointer");
    return pointer;
}

void AttentionPointer::Mark(const AttentionPointerSettings& settings) {
    Transform* target = settings.TargetTransform.Get();
    // With Pointer at Path (2), 2 & 1 is 0, so both arrow markers are skipped together.
    if (settings.DrawArrow()) {
        if (WorldSpaceAttentionPointerBase* arrow = _attentionArrow.Get())
            arrow->SetTarget(target, settings.PointerOffset, settings.Follow);
        if (ScreenAttentionPointer* screen = _screenPointer.Get()) screen->SetTarget(target, settings.PointerOffset);
    }
    if (settings.DrawPath()) {
        if (WorldSpaceAttentionPath* path = _attentionPath.Get()) {
            path->SetDestination(target);
            // The stripe's LateUpdate simply returns without a destination and hides nothing, so
            // its object is switched here.
            path->GetGameObject().SetActive(target != nullptr);
        }
    }
}

// Takes no flags: markers set by different requests are all cleared together.
void AttentionPointer::Clear() {
    if (WorldSpaceAttentionPointerBase* arrow = _attentionArrow.Get()) arrow->ClearTarget();
    if (ScreenAttentionPointer* screen = _screenPointer.Get()) screen->ClearTarget();
    if (WorldSpaceAttentionPath* path = _attentionPath.Get()) {
        path->SetDestination(nullptr);
        path->GetGameObject().SetActive(false);
    }
}

SEASIDE_REGISTER(AttentionPointer) {
    t.Field("_attentionArrow", &AttentionPointer::_attentionArrow)
        .Field("_attentionPath", &AttentionPointer::_attentionPath)
        .Field("_screenPointer", &AttentionPointer::_screenPointer);
}

}  // namespace seaside
