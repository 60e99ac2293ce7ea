#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/registry.h"

namespace seaside {
namespace {

LiveList<Canvas>& EnabledCanvases() {
    static LiveList<Canvas> list;
    return list;
}

}  // namespace

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledCanvases().Items(); }

void Canvas::OnEnable() {
    EnabledCanvases().Add(this, _listed);
}

void Canvas::OnDisable() { EnabledCanvases().Remove(_listed); }

Canvas::~Canvas() { EnabledCanvases().Remove(_listed); }

SEASIDE_REGISTER(Canvas) {
    t.Field("_sortingOrder", &Canvas::_sortingOrder);
}

}  // namespace seaside
