#pragma once
// PlayableAudioSource: a pooled sound at a position; Play() plays its audio source.
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "game/presentation/playable_pooled_object.h"

namespace seaside {

class PlayableAudioSource : public PlayablePooledObject {
    SEASIDE_TYPE(PlayableAudioSource, PlayablePooledObject)

public:
    void Play() override;
    void SetAudio(AudioSource* audio) { _audio = audio; }

private:
    Ref<AudioSource> _audio;
};

}  // namespace seaside
