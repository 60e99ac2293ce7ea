#pragma once
// RectTransform: the layout rectangle of a UI element inside its parent. The anchors are fractions
// of the parent's rectangle (min = max for a point anchor); the anchored position is the pivot's
// offset from the anchor point, in canvas units; the pivot is a fraction of this rectangle.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace seaside {

class RectTransform : public Component {
    SEASIDE_TYPE(RectTransform, Component)

public:
    const Vector2& AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const Vector2& position) { _anchoredPosition = position; }
    const Vector2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& size) { _sizeDelta = size; }
    const Vector2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& anchor) { _anchorMin = anchor; }
    const Vector2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& anchor) { _anchorMax = anchor; }
    const Vector2& Pivot() const { return _pivot; }
    void SetPivot(const Vector2& pivot) { _pivot = pivot; }

private:
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
};

}  // namespace seaside
