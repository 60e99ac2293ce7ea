#pragma once
// Tweens of UI elements: an image's or a text's colour alpha, an image's fill amount, an anchored
// position. Built on the tweening facility's properties (engine/tween/tweens.h); each dies with its
// element.
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace seaside {

class Image;
class Text;
class RectTransform;

namespace Tweens {

Tween Fade(Image& image, float alpha, float duration);
Tween Fade(Text& text, float alpha, float duration);
Tween FillAmount(Image& image, float to, float duration);
Tween AnchorPos(RectTransform& rect, const Vector2& to, float duration, bool snapping = false);

}  // namespace Tweens
}  // namespace seaside
