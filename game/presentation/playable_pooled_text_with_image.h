#pragma once
// PlayablePooledTextWithImage: a value text with an icon that floats up _movementY (world y) over
// _duration while text and icon fade from _startAlpha to _endAlpha, the three tweens started
// together in one sequence. The sequence dies when the object goes back to its pool.
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presentation/playable_pooled_object.h"

namespace seaside {

class PlayablePooledTextWithImage : public PlayablePooledObject {
    SEASIDE_TYPE(PlayablePooledTextWithImage, PlayablePooledObject)

public:
    void Play() override;
    void Play(const Vector3& worldPos);
    void Play(const Vector3& worldPos, const std::string& text);
    void Play(const Vector3& worldPos, const std::string& text, const Color& color);

    Text* GetText() const { return _text.Get(); }
    Image* Icon() const { return _icon.Get(); }
    Sequence CurrentSequence() const { return _sequence; }

protected:
    void KillTweens() override;

private:
    Ref<Text> _text;
    Ref<Image> _icon;
    float _movementY = 1;
    float _duration = 1;
    float _endAlpha = 0;
    float _startAlpha = 1;
    Ease _ease = Ease::Linear;
    Sequence _sequence;
};

}  // namespace seaside
