/*
 * Forwards a sound id to the audio manager, choosing on each call between the positioned and the
 * plain way to play it.
 */
#include "game/presentation/sound_effect.h"

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "game/presentation/audio_manager.h"

namespace seaside {

void SoundEffect::Play() {
    if (_audioId.empty()) return;
    if (_atPosition) AudioManager::PlayAtPosition(_audioId, GetTransform().Position());
    else AudioManager::Play(_audioId);
}

SEASIDE_REGISTER(SoundEffect) {
    t.Field("_audioId", &SoundEffect::_audioId).Field("_atPosition", &SoundEffect::_atPosition).Method("Play", &SoundEffect::Play);
}

}  // namespace seaside
