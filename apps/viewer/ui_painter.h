#pragma once
// UiPainter: draws the screen part of the frame's draw list through Dear ImGui's background layer
// (under the developer panels): world-space UI (such as the bubbles over customers) on planes facing
// the camera, sized by their distance; the canvases' rectangles (a fill amount below 1 fills from the left)
// and texts (centred in their rectangle, sized to it, with a shadow), UI particle bursts, the texts
// that float over the world, and the on-screen stick where a finger holds it.
#include <imgui.h>

#include "apps/viewer/screen_mapping.h"
#include "engine/render/draw_list.h"

namespace seaside {
class Camera;
}

namespace seaside::viewer {

struct StickOverlay {
    bool held = false;
    Vector2 centre{0, 0};  // game units
    Vector2 knob{0, 0};
    float radius = 150;
};

class UiPainter {
public:
    explicit UiPainter(ImFont* font) : _font(font) {}
    void Paint(const DrawList& list, const Camera* camera, const ScreenMapping& screen, const StickOverlay& stick);

private:
    void PaintWorldUi(ImDrawList& draw, const DrawList& list, const Camera& camera, const ScreenMapping& screen);
    float PixelsPerMetre(const Camera& camera, const ScreenMapping& screen, const Vector3& at, Vector2& centre) const;
    void Text(ImDrawList& draw, const std::string& text, const ImVec2& centre, float size, const Color& color);
    ImFont* _font;
};

}  // namespace seaside::viewer
