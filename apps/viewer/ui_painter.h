#pragma once
// UiPainter: draws the screen part of the frame's draw list through Dear ImGui's background layer
// (under the developer panels), as a game's UI: world-space UI (the bubbles over customers, the
// catch bars) on planes facing the camera, sized by their distance; the canvases in their order,
// each one's images, fields and texts before the next canvas:
// plain images as rounded panels with a soft shadow, images with a fill amount below 1 as bars on a
// track, sprites as icons (icons.h), buttons and toggles as raised plates that show whether they
// can be pressed and when they are held (labelled with their object's name when nothing is drawn on
// them), input fields as light boxes to type in (a caret while edited), texts centred in their rectangles, never smaller than 28 units (14 pixels in a 540 × 960
// window), shrunk and then wrapped to fit their rectangle and kept inside the window; UI particle
// bursts, the texts floating over the world, and the on-screen stick where a finger holds it.
// What it drew where goes into a PaintedLayout for captures to check.
#include <imgui.h>

#include <string>
#include <vector>

#include "apps/viewer/icons.h"
#include "apps/viewer/painted_layout.h"
#include "apps/viewer/screen_mapping.h"
#include "engine/ui/click_targets.h"
#include "engine/draw/draw_list.h"

namespace seaside {
class Component;
}

namespace seaside::viewer {

struct View;

struct StickOverlay {
    bool held = false;
    Vector2 centre{0, 0};  // game units
    Vector2 knob{0, 0};
    float radius = 150;
};

class UiPainter {
public:
    UiPainter();
    // `pressed`: the control a pointer holds down; `editing`: the input field being typed into;
    // `seconds` blinks its caret.
    void Paint(const DrawList& list, const View* view, const ScreenMapping& screen, const StickOverlay& stick,
               const Component* pressed, const Component* editing, double seconds, PaintedLayout& layout);

    // The smallest text size in game units.
    static constexpr float kSmallestText = 28;

private:
    struct Plate {
        ImVec2 min, max;
        const ClickTarget* control;
        bool drawn = false;
        bool labelled = false;  // something is drawn on it
    };
    void PaintWorldUi(ImDrawList& draw, const DrawList& list, const View& view, const ScreenMapping& screen);
    float WorldUiScale(const DrawList& list, const Vector3& anchor, float ppm, float smallest) const;
    void PaintCanvases(ImDrawList& draw, const DrawList& list, const ScreenMapping& screen, const Component* pressed,
                       const Component* editing, double seconds);
    void PaintRect(ImDrawList& draw, const DrawRect& rect, const ScreenMapping& screen, const Component* pressed);
    void PaintText(ImDrawList& draw, const DrawText& text, const ScreenMapping& screen, const Component* pressed);
    void PaintField(ImDrawList& draw, const DrawField& field, const ScreenMapping& screen, const Component* editing,
                    double seconds);
    void PaintPlate(ImDrawList& draw, Plate& plate, const ScreenMapping& screen, const Component* pressed,
                    const Color* own);
    void PlatesUnder(ImDrawList& draw, const ImVec2& centre, const ScreenMapping& screen, const Component* pressed);
    void Panel(ImDrawList& draw, const ImVec2& min, const ImVec2& max, const Color& color, float fill, float radius);
    // Fits a text into its box (shrink, then wrap) and draws it; returns the drawn extent.
    void FittedText(ImDrawList& draw, const std::string& text, const ImVec2& min, const ImVec2& max, float size,
                    float smallest, const Color& color, const ScreenMapping& screen, bool record);
    void Line(ImDrawList& draw, const char* begin, const char* end, const ImVec2& at, float size, const Color& color);

    ImFont* _font = nullptr;
    bool _glyphs = false;
    IconPainter _icons{nullptr, false};
    std::vector<Plate> _plates;
    std::vector<std::string> _labels;  // a plate's label from its object's name, kept for the layout
    PaintedLayout* _layout = nullptr;
};

}  // namespace seaside::viewer
