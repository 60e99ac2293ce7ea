#pragma once
// VerticalListLayout: stacks the UI rows below its object from the top down, in child order. Each
// row that is active and has a RectTransform is anchored and pivoted at its top centre and placed
// _spacing below the one before, the first _padding below the container's top edge; inactive rows
// take no room. With _fitHeight the container's height becomes the rows' total (padding at both
// ends). Rows are usually copies of one template (AddRow).
//
// The layout runs when asked (Layout, AddRow) and when the container is enabled, never per frame:
// whoever adds, removes, shows or hides rows calls Layout() afterwards.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace seaside {

class RectTransform;

class VerticalListLayout : public Component {
    SEASIDE_TYPE(VerticalListLayout, Component)

public:
    void OnEnable() override { Layout(); }

    // Places a copy of rowTemplate as the last row and lays the list out again. Null on failure.
    GameObject* AddRow(const GameObject& rowTemplate);
    void Layout();

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    float Padding() const { return _padding; }
    void SetPadding(float padding) { _padding = padding; }
    void SetFitHeight(bool fit) { _fitHeight = fit; }

private:
    float _spacing = 0;     // canvas units between two rows
    float _padding = 0;     // canvas units above the first row (and below the last with _fitHeight)
    bool _fitHeight = false;
};

}  // namespace seaside
