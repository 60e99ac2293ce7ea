/*
 * Logs the play, then starts the audio source; without a source the play is still logged, followed
 * by an error.
 */
#include "game/presentation/playable_audio_source.h"

#include "game/framework/velto_logger.h"

namespace seaside {

void PlayableAudioSource::Play() {
    LogPlayed();
    if (!_audio) {
        VeltoLogger::Error("Playable audio has no audio source", this);
        return;
    }
    _audio->Play();
}

SEASIDE_REGISTER(PlayableAudioSource) {
    t.Field("_audio", &PlayableAudioSource::_audio);
}

}  // namespace seaside
