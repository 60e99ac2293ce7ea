/*
 * Plays a pick-up's particles and sound and, when given a text, a label taken from another pool.
 * Each overload does its own part and calls the shorter one, so a pick-up is logged once however
 * it is played.
 */
#include "game/presentation/playable_pooled_cash_pickup.h"

#include "engine/core/transform.h"
#include "game/framework/velto_logger.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/playable_manager.h"
#include "game/presentation/playable_pooled_text_with_image.h"

namespace seaside {

void PlayablePooledCashPickup::Create() {
    PlayablePooledObject::Create();
    if (_playableTextId.empty()) return;
    // The pointer is kept for later plays and not looked up again, so the text's pool must already
    // exist when this object is made.
    _playableTextObjectPool = PlayableManager::GetPool(_playableTextId);
    if (!_playableTextObjectPool)
        VeltoLogger::Error("Playable with id:[" + _playableTextId + "] was not found!", this);
}

void PlayablePooledCashPickup::Play() {
    LogPlayed();
    if (_particles) _particles->Play();
    if (!_audioClipId.empty()) AudioManager::Play(_audioClipId);
}

void PlayablePooledCashPickup::Play(const Vector3& worldPos) {
    GetTransform().SetPosition(worldPos);
    Play();
}

void PlayablePooledCashPickup::Play(const Vector3& worldPos, const std::string& text) {
    Play(worldPos);
    // The burst and sound have already started here; without a text pool only the label is left
    // out.
    if (!_playableTextObjectPool) return;
    auto* label = _playableTextObjectPool->GetObject<PlayablePooledTextWithImage>();
    if (!label) {
        VeltoLogger::Error("Playable with id:[" + _playableTextId + "] is not a text with image", this);
        return;
    }
    // With the default offset (0, 1, 0), a pick-up at (2, 0, 3) shows its text at (2, 1, 3).
    label->Play(worldPos + _textPlayableOffset, text);
}

SEASIDE_REGISTER(PlayablePooledCashPickup) {
    t.Field("_playableTextId", &PlayablePooledCashPickup::_playableTextId)
        .Field("_audioClipId", &PlayablePooledCashPickup::_audioClipId)
        .Field("_textPlayableOffset", &PlayablePooledCashPickup::_textPlayableOffset)
        .Field("_particles", &PlayablePooledCashPickup::_particles);
}

}  // namespace seaside
