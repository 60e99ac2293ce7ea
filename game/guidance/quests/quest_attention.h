#pragma once
// The quests' one door to the attention camera and the attention pointer: what a quest asks of
// them goes through these four calls.
#include "game/guidance/attention/attention_target_data.h"

namespace seaside::QuestAttention {

bool CameraBusy();  // a target is being shown
void ShowWithCamera(const AttentionCameraSettings& settings);
void SetPointer(const AttentionPointerSettings& settings);
void ClearPointer();

}  // namespace seaside::QuestAttention
