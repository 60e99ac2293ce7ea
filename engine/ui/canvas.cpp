/*
 * Keeps one process-wide list of canvases, which enabling extends and disabling or destruction
 * shrinks.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/registry.h"

namespace seaside {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledCanvases(); }

void Canvas::OnEnable() {
    auto& list = EnabledCanvases();
    // A repeated enable must not list the canvas twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

// Without this, a canvas destroyed while still enabled would leave a dangling pointer in the list.
Canvas::~Canvas() { std::erase(EnabledCanvases(), this); }

SEASIDE_REGISTER(Canvas) {
    t.Field("_sortingOrder", &Canvas::_sortingOrder);
}

}  // namespace seaside
