/*
 * Runs one replaceable tween sequence for a pooled label and icon. The Play overloads funnel into
 * each other, from colour to text to position to the plain Play(), so content and place are set
 * before the tweens are built. KillTweens() stops that same sequence from outside Play().
 */
#include "game/presentation/playable_pooled_text_with_image.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace seaside {

void PlayablePooledTextWithImage::Play() {
    LogPlayed();
    _sequence.Kill();  // played again before its end: the new play replaces the old one
    Transform& t = GetTransform();
    _sequence = Tweens::NewSequence();
    _sequence.SetTarget(GetGameObject());
    // The end height is taken from where the object stands now, so a position has to be set before
    // this: from y 2 with _movementY 1 it ends at 3. _ease is given to this move only, not to the
    // fades.
    _sequence.Append(Tweens::MoveY(t, t.Position().y + _movementY, _duration).SetEase(_ease));
    if (Text* text = _text.Get()) {
        text->SetAlpha(_startAlpha);
        _sequence.Join(Tweens::Fade(*text, _endAlpha, _duration));
    }
    if (Image* icon = _icon.Get()) {
        icon->SetAlpha(_startAlpha);
        _sequence.Join(Tweens::Fade(*icon, _endAlpha, _duration));
    }
}

void PlayablePooledTextWithImage::Play(const Vector3& worldPos) {
    GetTransform().SetPosition(worldPos);
    Play();
}

void PlayablePooledTextWithImage::Play(const Vector3& worldPos, const std::string& text) {
    if (_text) _text->SetText(text);
    Play(worldPos);
}

void PlayablePooledTextWithImage::Play(const Vector3& worldPos, const std::string& text, const Color& color) {
    if (_text) _text->SetColor(color);
    Play(worldPos, text);
}

void PlayablePooledTextWithImage::KillTweens() {
    _sequence.Kill();
    PlayablePooledObject::KillTweens();
}

SEASIDE_REGISTER(PlayablePooledTextWithImage) {
    t.Field("_text", &PlayablePooledTextWithImage::_text)
        .Field("_icon", &PlayablePooledTextWithImage::_icon)
        .Field("_movementY", &PlayablePooledTextWithImage::_movementY)
        .Field("_duration", &PlayablePooledTextWithImage::_duration)
        .Field("_endAlpha", &PlayablePooledTextWithImage::_endAlpha)
        .Field("_startAlpha", &PlayablePooledTextWithImage::_startAlpha)
        .Field("_ease", &PlayablePooledTextWithImage::_ease);
}

}  // namespace seaside
