/*
 * Plays a playable by id through PlayableManager at a position read on each call, so a point that
 * has moved is followed at the next play.
 */
#include "game/presentation/playable_effect.h"

#include "game/presentation/playable_manager.h"

namespace seaside {

void PlayableEffect::Play() {
    const Transform* point = _playablePoint ? _playablePoint.Get() : &GetTransform();
    PlayableManager::PlayAtPosition(_playableId, point->Position());
}

SEASIDE_REGISTER(PlayableEffect) {
    t.Implements<IFeedbackSource>()
        .Field("_playablePoint", &PlayableEffect::_playablePoint)
        .Field("_playableId", &PlayableEffect::_playableId)
        .Method("Play", &PlayableEffect::Play);
}

}  // namespace seaside
