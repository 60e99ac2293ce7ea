/*
 * Picks the label a clip shows in the log and registers its three stored fields by name.
 */
#include "engine/audio/audio_clip.h"

namespace seaside {

std::string AudioClip::DisplayName() const {
    return ContentPath().empty() ? Name() : ContentPath();
}

SEASIDE_REGISTER(AudioClip) {
    t.Field("_length", &AudioClip::_length)
        .Field("_file", &AudioClip::_file)
        .Field("_synthesis", &AudioClip::_synthesis);
}

}  // namespace seaside
