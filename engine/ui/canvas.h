#pragma once
// Canvas: the root of a user-interface hierarchy, wherever it hangs. Canvases draw in ascending
// sorting order. The enabled canvases are kept in a list, so whoever draws the UI visits canvases,
// not every object of the world.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live_list.h"

namespace seaside {

class Canvas : public Component {
    SEASIDE_TYPE(Canvas, Component)

public:
    ~Canvas() override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    LiveListPlace _listed;  // its place in the list of enabled canvases
    int _sortingOrder = 0;
};

}  // namespace seaside
