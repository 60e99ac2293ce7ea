/*
 * Layout walks the children once, keeping a running distance from the container's top edge, and
 * writes each row's anchors, pivot and position. Row heights are read but never changed. AddRow
 * instantiates under this transform and then lays out the whole list again.
 */
#include "engine/ui/vertical_list_layout.h"

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace seaside {

SEASIDE_REGISTER(VerticalListLayout) {
    t.Field("_spacing", &VerticalListLayout::_spacing, FieldRange{0, 100000})
        .Field("_padding", &VerticalListLayout::_padding, FieldRange{0, 100000})
        .Field("_fitHeight", &VerticalListLayout::_fitHeight)
        .Method("Layout", &VerticalListLayout::Layout);
}

GameObject* VerticalListLayout::AddRow(const GameObject& rowTemplate) {
    GameObject* row = Instantiate(rowTemplate, &GetTransform());
    if (row) Layout();
    return row;
}

void VerticalListLayout::Layout() {
    float top = _padding;
    bool any = false;
    for (Transform* child : GetTransform().Children()) {
        GameObject& row = child->GetGameObject();
        if (!row.ActiveSelf()) continue;
        auto* rect = row.GetComponent<RectTransform>();
        if (!rect) continue;
        // Added only between placed rows, so skipped children leave no gap. With padding 10,
        // spacing 5 and heights 20 and 30, the rows start at 10 and 35, and the fitted height is
        // 65 + 10 = 75.
        if (any) top += _spacing;
        rect->SetAnchorMin({0.5f, 1.0f});
        rect->SetAnchorMax({0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, -top});
        top += rect->SizeDelta().y;
        any = true;
    }
    if (!_fitHeight) return;
    if (auto* own = GetComponent<RectTransform>()) own->SetSizeDelta({own->SizeDelta().x, top + _padding});
}

}  // namespace seaside
