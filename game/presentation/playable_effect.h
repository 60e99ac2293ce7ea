#pragma once
// PlayableEffect: plays the playable _playableId at _playablePoint (this object when none is set);
// Play() is for scene wiring.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace seaside {

class PlayableEffect : public Component {
    SEASIDE_TYPE(PlayableEffect, Component)

public:
    void Play();
    void Setup(Transform* point, std::string id) {
        _playablePoint = point;
        _playableId = std::move(id);
    }

private:
    Ref<Transform> _playablePoint;
    std::string _playableId;
};

}  // namespace seaside
