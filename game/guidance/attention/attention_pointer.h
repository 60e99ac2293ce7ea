#pragma once
// AttentionPointer: marks the current goal in the world until it is reached: the arrow above it and
// the stripe on the ground from the player to it, as the request's flags say; a marker whose flag is
// not set keeps the target it had. The optional screen pointer goes with the arrow and shows the way
// while the goal is off screen. The static operations forward to the one instance (logged when
// there is none).
#include "engine/core/ref.h"
#include "game/framework/singleton.h"
#include "game/guidance/attention/attention_target_data.h"
#include "game/guidance/attention/screen_attention_pointer.h"
#include "game/guidance/attention/world_space_attention_path.h"
#include "game/guidance/attention/world_space_attention_pointer.h"

namespace seaside {

class AttentionPointer : public Singleton<AttentionPointer> {
    SEASIDE_TYPE(AttentionPointer, Singleton<AttentionPointer>)

public:
    static void SetTarget(const AttentionPointerSettings& settings);
    static void ClearTarget();

private:
    static AttentionPointer* Instance(const char* operation);
    void Mark(const AttentionPointerSettings& settings);
    void Clear();

    Ref<WorldSpaceAttentionPointerBase> _attentionArrow;
    Ref<WorldSpaceAttentionPath> _attentionPath;
    Ref<ScreenAttentionPointer> _screenPointer;
};

}  // namespace seaside
