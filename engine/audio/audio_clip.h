#pragma once
// AudioClip: a sound asset. The engine knows its length (seconds, at pitch 1) and the file the
// viewer streams; nothing is decoded here: a headless run only logs what would be heard.
#include <string>

#include "engine/core/asset.h"

namespace seaside {

class AudioClip : public Asset {
    SEASIDE_TYPE(AudioClip, Asset)

public:
    float Length() const { return _length; }
    void SetLength(float seconds) { _length = seconds < 0 ? 0 : seconds; }
    const std::string& File() const { return _file; }
    // The name the play log shows: the content path, or the object's name for clips made in code.
    std::string DisplayName() const;

private:
    float _length = 1;
    std::string _file;  // relative to content/, for the viewer
};

}  // namespace seaside
