#pragma once
// UI_PopupMenu: a row of buttons that slides out of a collapse point and back. The items are the
// direct children of `_itemsParent`, in order; expanded, item i stands at the collapse point +
// `_itemSpacing` × (i + 1). Starts collapsed, without animation.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/easing/ease.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace seaside {

class UI_PopupMenu : public Component {
    SEASIDE_TYPE(UI_PopupMenu, Component)

public:
    void Awake() override;
    void ToggleState();
    bool Expanded() const { return _expanded; }
    const std::vector<Ref<RectTransform>>& Items() const { return _items; }

private:
    void Collapse(bool animate);
    void Expand(bool animate);

    Vector2 _itemSpacing{0, 120};
    float _expandDuration = 0.25f;
    Ease _expandEase = Ease::OutBack;
    float _collapseDuration = 0.2f;
    Ease _collapseEase = Ease::InBack;
    Ref<RectTransform> _collapsePoint;
    Ref<RectTransform> _itemsParent;
    bool _animate = true;
    bool _expanded = false;
    std::vector<Ref<RectTransform>> _items;
};

}  // namespace seaside
