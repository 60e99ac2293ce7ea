/*
 * Wraps one value of a UI element as a property, the element's address with a getter and a setter,
 * for PropertyTo to drive to the target.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace seaside {

Tween Tweens::Fade(Image& image, float alpha, float duration) {
    // The casts must name the type whose address is stored: through void* the compiler cannot
    // catch a mismatch.
    const FloatProperty property{&image, [](const void* o) { return static_cast<const Image*>(o)->Alpha(); },
                                 [](void* o, float v) { static_cast<Image*>(o)->SetAlpha(v); }};
    return PropertyTo(image, property, alpha, duration);
}

Tween Tweens::Fade(Text& text, float alpha, float duration) {
    const FloatProperty property{&text, [](const void* o) { return static_cast<const Text*>(o)->Alpha(); },
                                 [](void* o, float v) { static_cast<Text*>(o)->SetAlpha(v); }};
    return PropertyTo(text, property, alpha, duration);
}

Tween Tweens::FillAmount(Image& image, float to, float duration) {
    // SetFillAmount clamps to 0 … 1, so with a target of 1.5 the image stays full once the value
    // passes 1.
    const FloatProperty property{&image, [](const void* o) { return static_cast<const Image*>(o)->FillAmount(); },
                                 [](void* o, float v) { static_cast<Image*>(o)->SetFillAmount(v); }};
    return PropertyTo(image, property, to, duration);
}

Tween Tweens::AnchorPos(RectTransform& rect, const Vector2& to, float duration, bool snapping) {
    // Each step writes both coordinates, replacing a position set elsewhere meanwhile.
    const Vector2Property property{
        &rect, [](const void* o) { return static_cast<const RectTransform*>(o)->AnchoredPosition(); },
        [](void* o, const Vector2& v) { static_cast<RectTransform*>(o)->SetAnchoredPosition(v); }};
    return PropertyTo(rect, property, to, duration, snapping);
}

}  // namespace seaside
