/*
 * Slides a menu's items between one shared collapse point and a spaced-out row. Awake gathers the
 * items and puts them on the point; ToggleState then flips _expanded and runs Expand or Collapse
 * over that same list. Both kill an item's running tween before moving it, so a toggle in
 * mid-slide leaves a single movement in charge.
 */
#include "game/guidance/display/ui_popup_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/tween/tweening.h"
#include "engine/ui/ui_tweens.h"

namespace seaside {

void UI_PopupMenu::Awake() {
    _items.clear();
    if (RectTransform* parent = _itemsParent.Get()) {
        // Children without a RectTransform are skipped and take no slot, so the items after them
        // close up.
        for (Transform* child : parent->GetTransform().Children())
            if (RectTransform* item = child->GetGameObject().GetComponent<RectTransform>()) _items.emplace_back(item);
    }
    Collapse(false);
}

void UI_PopupMenu::ToggleState() {
    const bool wasExpanded = _expanded;
    _expanded = !_expanded;
    if (wasExpanded) Collapse(_animate);
    else Expand(_animate);
}

void UI_PopupMenu::Collapse(bool animate) {
    const RectTransform* point = _collapsePoint.Get();
    if (!point) return;
    const Vector2 to = point->AnchoredPosition();
    for (const Ref<RectTransform>& ref : _items) {
        RectTransform* item = ref.Get();
        if (!item) continue;
        // Needed for the instant move too: a tween left running would overwrite the position set
        // here.
        Tweening::Kill(*item);
        if (animate) Tweens::AnchorPos(*item, to, _collapseDuration).SetEase(_collapseEase);
        else item->SetAnchoredPosition(to);
    }
}

void UI_PopupMenu::Expand(bool animate) {
    const RectTransform* point = _collapsePoint.Get();
    if (!point) return;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        RectTransform* item = _items[i].Get();
        if (!item) continue;
        // With spacing (0, 120) and the point at (0, 0), item 0 goes to (0, 120) and item 1 to (0,
        // 240). An item whose reference is gone keeps its index, which leaves a gap.
        const Vector2 to = point->AnchoredPosition() + _itemSpacing * static_cast<float>(i + 1);
        Tweening::Kill(*item);
        if (animate) Tweens::AnchorPos(*item, to, _expandDuration).SetEase(_expandEase);
        else item->SetAnchoredPosition(to);
    }
}

SEASIDE_REGISTER(UI_PopupMenu) {
    t.Field("_itemSpacing", &UI_PopupMenu::_itemSpacing)
        .Field("_expandDuration", &UI_PopupMenu::_expandDuration, FieldRange{0, 3600})
        .Field("_expandEase", &UI_PopupMenu::_expandEase)
        .Field("_collapseDuration", &UI_PopupMenu::_collapseDuration, FieldRange{0, 3600})
        .Field("_collapseEase", &UI_PopupMenu::_collapseEase)
        .Field("_collapsePoint", &UI_PopupMenu::_collapsePoint)
        .Field("_itemsParent", &UI_PopupMenu::_itemsParent)
        .Field("_animate", &UI_PopupMenu::_animate)
        .Method("ToggleState", &UI_PopupMenu::ToggleState);
}

}  // namespace seaside
