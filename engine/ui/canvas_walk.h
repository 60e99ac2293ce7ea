#pragma once
// CanvasWalk: the screen layout of the UI. It visits every outermost canvas in drawing order and,
// depth first through each, every enabled component of the active objects, parents before children
// (later components draw on top), with the screen rectangle each sits in. Both what a viewer draws
// and what a pointer can press are found this way. Screen pixels, origin bottom-left.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace seaside {

class Canvas;
class RectTransform;

struct ScreenRect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
};

// The rectangle of a UI element inside its parent's rectangle: anchors pick a region of the parent,
// the size delta grows it, and the pivot placed at the anchored position moves it.
ScreenRect Place(const RectTransform& rect, const ScreenRect& parent);

// The component as T when its registered type is T or derives from it (no dynamic cast).
template <class T>
T* ComponentAs(Component& c) {
    return c.GetType().IsA(T::StaticType()) ? static_cast<T*>(&c) : nullptr;
}
template <class T>
const T* ComponentAs(const Component& c) {
    return c.GetType().IsA(T::StaticType()) ? static_cast<const T*>(&c) : nullptr;
}

class CanvasWalk {
public:
    // visitor.Canvas(const Canvas&) before each outermost canvas, then visitor.Element(Component&,
    // const ScreenRect&) for each enabled component under it.
    template <class Visitor>
    void Run(const Vector2& screenSize, Visitor& visitor) {
        const ScreenRect screen{{0, 0}, screenSize};
        for (const Canvas* canvas : Roots()) {
            visitor.Canvas(*canvas);
            Visit(CanvasObject(*canvas), screen, visitor);
        }
    }

private:
    // The outermost canvases of active branches in drawing order: ascending sorting order, equal
    // orders in the order they were enabled. Kept in _roots, whose storage is reused.
    const std::vector<const Canvas*>& Roots();
    static const GameObject& CanvasObject(const Canvas& canvas);
    static const RectTransform* RectOf(const GameObject& object);

    template <class Visitor>
    static void Visit(const GameObject& object, const ScreenRect& parent, Visitor& visitor) {
        if (!object.ActiveSelf()) return;
        const RectTransform* rect = RectOf(object);
        const ScreenRect here = rect ? Place(*rect, parent) : parent;
        for (const auto& c : object.Components())
            if (c->Enabled()) visitor.Element(*c, here);
        for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), here, visitor);
    }

    std::vector<const Canvas*> _roots;
};

}  // namespace seaside
