/*
 * Builds a rise and a fade into one sequence, with alpha handled apart from motion: Spawn()
 * restores _maxAlpha, while Play() fades from whatever it finds. The longer Play overloads set
 * colour, then text, then position, and end in the plain Play(), which reads that position.
 */
#include "game/presentation/playable_text_fade_away.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace seaside {

void PlayableTextFadeAway::Spawn() {
    PlayablePooledObject::Spawn();
    if (_text) _text->SetAlpha(_maxAlpha);
}

void PlayableTextFadeAway::Play() {
    LogPlayed();
    _sequence.Kill();
    Transform& t = GetTransform();
    _sequence = Tweens::NewSequence();
    _sequence.SetTarget(GetGameObject());
    _sequence.Append(Tweens::MoveY(t, t.Position().y + _movementY, _duration).SetEase(_ease));
    // No start alpha is set here: played again without a Spawn(), a text at 0.5 fades from 0.5 to
    // _minAlpha over the whole _duration. Without a text the rise still runs alone.
    if (Text* text = _text.Get()) _sequence.Join(Tweens::Fade(*text, _minAlpha, _duration));
}

void PlayableTextFadeAway::Play(const Vector3& worldPos) {
    GetTransform().SetPosition(worldPos);
    Play();
}

void PlayableTextFadeAway::Play(const Vector3& worldPos, const std::string& text) {
    if (_text) _text->SetText(text);
    Play(worldPos);
}

void PlayableTextFadeAway::Play(const Vector3& worldPos, const std::string& text, const Color& color) {
    if (_text) _text->SetColor(color);
    Play(worldPos, text);
}

void PlayableTextFadeAway::KillTweens() {
    _sequence.Kill();
    PlayablePooledObject::KillTweens();
}

SEASIDE_REGISTER(PlayableTextFadeAway) {
    t.Field("_text", &PlayableTextFadeAway::_text)
        .Field("_movementY", &PlayableTextFadeAway::_movementY)
        .Field("_duration", &PlayableTextFadeAway::_duration)
        .Field("_minAlpha", &PlayableTextFadeAway::_minAlpha)
        .Field("_maxAlpha", &PlayableTextFadeAway::_maxAlpha)
        .Field("_ease", &PlayableTextFadeAway::_ease);
}

}  // namespace seaside
