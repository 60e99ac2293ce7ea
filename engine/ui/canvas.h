#pragma once
// Canvas: the root of a user-interface hierarchy. Canvases draw in ascending sorting order.
#include "engine/core/component.h"

namespace seaside {

class Canvas : public Component {
    SEASIDE_TYPE(Canvas, Component)

public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    int _sortingOrder = 0;
};

}  // namespace seaside
