/*
 * Clamps a fill amount set from code, so 1.5 is stored as 1, and registers the image's fields.
 */
#include "engine/ui/image.h"

#include "engine/core/registry.h"

namespace seaside {

void Image::SetFillAmount(float amount) {
    _fillAmount = Math::Clamp01(amount);
}

SEASIDE_REGISTER(Image) {
    t.Field("_sprite", &Image::_sprite)
        .Field("_color", &Image::_color)
        .Field("_fillAmount", &Image::_fillAmount);
}

}  // namespace seaside
