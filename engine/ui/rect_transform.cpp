/*
 * Registers the layout values as named fields; the class only stores them and computes no final
 * rectangle itself.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER(RectTransform) {
    t.Field("_anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("_sizeDelta", &RectTransform::_sizeDelta)
        .Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot);
}

}  // namespace seaside
