#pragma once
// AudioClip: a sound asset. The engine knows its length (seconds, at pitch 1) and how it sounds
// (a synthesis description the viewer renders, engine/audio/clip_synthesis.h); nothing is rendered
// here: a headless run only logs what would be heard.
#include <string>

#include "engine/audio/clip_synthesis.h"
#include "engine/core/asset.h"

namespace seaside {

class AudioClip : public Asset {
    SEASIDE_TYPE(AudioClip, Asset)

public:
    float Length() const { return _length; }
    void SetLength(float seconds) { _length = seconds < 0 ? 0 : seconds; }
    const std::string& File() const { return _file; }
    const ClipSynthesis& Synthesis() const { return _synthesis; }
    void SetSynthesis(const ClipSynthesis& synthesis) { _synthesis = synthesis; }
    // The name the play log shows: the content path, or the object's name for clips made in code.
    std::string DisplayName() const;

private:
    float _length = 1;
    std::string _file;  // relative to content/, for the viewer
    ClipSynthesis _synthesis;
};

}  // namespace seaside
