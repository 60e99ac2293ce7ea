#include "game/guidance/quests/quest_attention.h"

namespace seaside::QuestAttention {

// The attention camera and pointer are scene singletons of their own module; until the level has
// them, a request shows nothing.
bool CameraBusy() { return false; }
void ShowWithCamera(const AttentionCameraSettings&) {}
void SetPointer(const AttentionPointerSettings&) {}
void ClearPointer() {}

}  // namespace seaside::QuestAttention
