#pragma once
// SoundEffect: plays the sound _audioId through the audio manager when Play() is called (scene
// wiring: an unlock spot's completion, a door, a level-up). Flat, or at this object when
// _atPosition is set. An empty id is silent.
#include <string>

#include "engine/core/component.h"

namespace seaside {

class SoundEffect : public Component {
    SEASIDE_TYPE(SoundEffect, Component)

public:
    void Play();
    const std::string& AudioId() const { return _audioId; }
    void Setup(std::string audioId, bool atPosition) {
        _audioId = std::move(audioId);
        _atPosition = atPosition;
    }

private:
    std::string _audioId;
    bool _atPosition = false;
};

}  // namespace seaside
