#include "engine/ui/canvas_walk.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace seaside {
namespace {

bool HasCanvasAbove(const GameObject& object) {
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>()) return true;
    return false;
}

}  // namespace

ScreenRect Place(const RectTransform& r, const ScreenRect& parent) {
    const Vector2 parentSize = parent.max - parent.min;
    const Vector2 anchorMin = parent.min + parentSize * r.AnchorMin();
    const Vector2 anchorMax = parent.min + parentSize * r.AnchorMax();
    const Vector2 size = anchorMax - anchorMin + r.SizeDelta();
    const Vector2 pivot = anchorMin + (anchorMax - anchorMin) * r.Pivot() + r.AnchoredPosition();
    const Vector2 min = pivot - size * r.Pivot();
    return {min, min + size};
}

const std::vector<const Canvas*>& CanvasWalk::Roots() {
    // A canvas is the root of its hierarchy wherever it hangs: the outermost canvas of each branch
    // is walked (canvases inside it draw with it).
    _roots.clear();
    for (const Canvas* canvas : Canvas::Enabled())
        if (canvas->GetGameObject().ActiveInHierarchy() && !HasCanvasAbove(canvas->GetGameObject()))
            _roots.push_back(canvas);
    // Insertion sort: stable, in place (std::stable_sort takes a buffer from the heap every frame),
    // and a frame has a handful of canvases.
    for (std::size_t i = 1; i < _roots.size(); ++i)
        for (std::size_t j = i; j > 0 && _roots[j]->SortingOrder() < _roots[j - 1]->SortingOrder(); --j)
            std::swap(_roots[j], _roots[j - 1]);
    return _roots;
}

const GameObject& CanvasWalk::CanvasObject(const Canvas& canvas) { return canvas.GetGameObject(); }

const RectTransform* CanvasWalk::RectOf(const GameObject& object) {
    for (const auto& c : object.Components())
        if (const RectTransform* rect = ComponentAs<RectTransform>(*c)) return rect;
    return nullptr;
}

}  // namespace seaside
