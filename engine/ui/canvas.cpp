#include "engine/ui/canvas.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER(Canvas) {
    t.Field("_sortingOrder", &Canvas::_sortingOrder);
}

}  // namespace seaside
