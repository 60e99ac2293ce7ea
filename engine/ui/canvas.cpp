/*
 * Keeps the enabled canvases in a list that belongs to the current world.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/registry.h"

#include "engine/core/world.h"

namespace seaside {
namespace {

struct EnabledCanvasesList {
    LiveList<Canvas> list;
};
LiveList<Canvas>& EnabledCanvases() { return World::Current().Value<EnabledCanvasesList>().list; }

}  // namespace

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledCanvases().Items(); }

void Canvas::OnEnable() {
    EnabledCanvases().Add(this, _listed);
}

void Canvas::OnDisable() { EnabledCanvases().Remove(_listed); }

// Destroying a listed canvas would otherwise leave a dangling pointer in the list. After OnDisable
// this is a second Remove with the same place.
Canvas::~Canvas() { EnabledCanvases().Remove(_listed); }

SEASIDE_REGISTER(Canvas) {
    t.Field("_sortingOrder", &Canvas::_sortingOrder);
}

}  // namespace seaside
