#pragma once
// ClickTargets: the UI elements a pointer can press — buttons, toggles and input fields — with
// their screen rectangles (pixels, origin bottom-left), and which of them a point hits. A click
// written to the input state presses, in the next frame's Input slot, the button or toggle listed
// topmost under it. The list is that of the last drawn frame (the draw-list extraction lists the
// controls it lays out), or, when the last frame was not drawn, the UI as it stands, found on first
// use after that frame: headless runs press buttons without drawing anything.
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/canvas_walk.h"

namespace seaside {

class Component;

// A UI element a pointer can press: a button, a toggle or an input field, its screen rectangle and
// the component. Later controls draw on top of earlier ones.
struct ClickTarget {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    Ref<Component> control;
};

class ClickTargets {
public:
    // The current world's list (pressable controls use it when enabled).
    static ClickTargets& Current();

    const std::vector<ClickTarget>& Controls();
    // The control listed topmost at a screen point, or nullptr.
    Component* ControlAt(const Vector2& point);

    // --- for a walk of the canvases that lays out the frame anyway (the draw-list extraction) ---
    // Starts this frame's list on a screen of this size: the list is then the walk's, not the UI's.
    void BeginFrameList(const Vector2& screenSize);
    // Lists c if it is a control, placed at `here`. True when it was listed.
    bool List(Component& c, const ScreenRect& here);

private:
    friend struct detail::TypedModuleBox<ClickTargets>;
    ClickTargets();
    void PressClicked();
    void ListFromUi();  // the controls alone, from the UI as it stands

    std::vector<ClickTarget> _controls;
    CanvasWalk _walk;
    Vector2 _screenSize{1080, 1920};  // that of the last drawn frame
    std::uint64_t _renderPhases = 0;  // render phases run since the list was made
    std::uint64_t _listedAt = 0;      // the render phase count the controls belong to
};

}  // namespace seaside
