#pragma once
// PlayableTextFadeAway: a text that floats up _movementY over _duration while it fades from its
// current alpha to _minAlpha. Taken from its pool it starts again at _maxAlpha. The sequence dies
// when the object goes back to its pool.
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/presentation/playable_pooled_object.h"

namespace seaside {

class PlayableTextFadeAway : public PlayablePooledObject {
    SEASIDE_TYPE(PlayableTextFadeAway, PlayablePooledObject)

public:
    void Spawn() override;
    void Play() override;
    void Play(const Vector3& worldPos);
    void Play(const Vector3& worldPos, const std::string& text);
    void Play(const Vector3& worldPos, const std::string& text, const Color& color);

    Text* GetText() const { return _text.Get(); }

protected:
    void KillTweens() override;

private:
    Ref<Text> _text;
    float _movementY = 1;
    float _duration = 1;
    float _minAlpha = 0;
    float _maxAlpha = 1;
    Ease _ease = Ease::Linear;
    Sequence _sequence;
};

}  // namespace seaside
