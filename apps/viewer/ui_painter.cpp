/*
 * Paints the draw list's UI with ImGui shapes on the background list, behind the ImGui windows.
 * Paint sets the order, later shapes covering earlier ones: world-space UI, canvas rectangles,
 * texts, UI effects, then the held stick. Canvas positions go through ScreenMapping, which flips
 * y; world positions go through PixelsPerMetre first, which gives their place and size in the
 * window. Paint must run inside an ImGui frame.
 */
#include "apps/viewer/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"

namespace seaside::viewer {
namespace {

ImU32 ToImColor(const Color& c, float alphaScale = 1) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alphaScale, 0.0f, 1.0f)));
}

ImVec2 Im(const Vector2& v) {
    return {v.x, v.y};
}

}  // namespace

// Centres the text on its measured size. The shadow is offset by a sixteenth of the size, at least
// one pixel, and fades with the text: at alpha 0.5 it has 0.4.
void UiPainter::Text(ImDrawList& draw, const std::string& text, const ImVec2& centre, float size, const Color& color) {
    if (text.empty() || color.a <= 0) return;
    const ImVec2 extent = _font->CalcTextSizeA(size, 1e9f, 0, text.c_str());
    const ImVec2 at(centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f);
    const float shadow = std::max(1.0f, size / 16);
    draw.AddText(_font, size, ImVec2(at.x + shadow, at.y + shadow), ToImColor({0, 0, 0, 0.8f}, color.a), text.c_str());
    draw.AddText(_font, size, at, ToImColor(color), text.c_str());
}

// Window pixels per metre at a world point, on a plane facing the camera; zero behind it.
float UiPainter::PixelsPerMetre(const Camera& camera, const ScreenMapping& screen, const Vector3& at,
                                Vector2& centre) const {
    const Vector3 p = camera.WorldToScreenPoint(at);
    // centre is left unset here, so callers must test for zero before using it.
    if (p.z <= 0) return 0;
    const Vector3 right = camera.GetTransform().Rotation() * Vector3(1, 0, 0);
    // A step along the camera's right keeps the depth, so the distance between both projections is
    // the scale at that depth: 100 game units apart at Scale() 0.5 gives 50 pixels.
    const Vector3 q = camera.WorldToScreenPoint(at + right);
    centre = screen.ToWindow({p.x, p.y});
    return glm::length(Vector2(q.x - p.x, q.y - p.y)) * screen.Scale();
}

void UiPainter::PaintWorldUi(ImDrawList& draw, const DrawList& list, const Camera& camera,
                             const ScreenMapping& screen) {
    const float scale = screen.Scale();
    for (const DrawWorldRect& r : list.WorldRects()) {
        Vector2 centre;
        const float ppm = PixelsPerMetre(camera, screen, r.anchor, centre);
        if (ppm <= 0 || r.color.a <= 0 || r.fillAmount <= 0) continue;
        // Offsets are in metres with y up, so max.y gives the top edge in the window. The fill
        // grows from the left: a 2 m wide bar at 100 pixels per metre and a fill of 0.25 is 50
        // pixels wide.
        const ImVec2 topLeft(centre.x + r.min.x * ppm, centre.y - r.max.y * ppm);
        const ImVec2 bottomRight(topLeft.x + (r.max.x - r.min.x) * ppm * std::min(r.fillAmount, 1.0f),
                                 centre.y - r.min.y * ppm);
        const bool sprite = r.sprite && !r.sprite->empty();
        draw.AddRectFilled(topLeft, bottomRight, ToImColor(r.color), sprite ? (r.max.y - r.min.y) * ppm * 0.2f : 0);
    }
    for (const DrawWorldText& t : list.WorldTexts()) {
        Vector2 anchor;
        const float ppm = PixelsPerMetre(camera, screen, t.position, anchor);
        if (ppm <= 0 || !t.text) continue;
        if (t.max.y > t.min.y) {  // inside world-space UI: sized to its rectangle
            const ImVec2 centre(anchor.x + (t.min.x + t.max.x) * 0.5f * ppm, anchor.y - (t.min.y + t.max.y) * 0.5f * ppm);
            Text(draw, *t.text, centre, std::max((t.max.y - t.min.y) * ppm * 0.7f, 8.0f), t.color);
            continue;
        }
        const ImVec2 centre = Im(anchor);
        // A text without a rectangle keeps its size at any distance: 56 game units, or 28 pixels
        // at a scale of 0.5.
        const float size = 56 * scale;
        Text(draw, *t.text, centre, size, t.color);
        if (t.sprite && !t.sprite->empty()) {
            const ImVec2 extent = _font->CalcTextSizeA(size, 1e9f, 0, t.text->c_str());
            // The icon's centre lies half a text size past the text's end and its half width is
            // 0.35, which leaves a gap of 0.15 of the size.
            const ImVec2 icon(centre.x + extent.x * 0.5f + size * 0.5f, centre.y);
            draw.AddRectFilled(ImVec2(icon.x - size * 0.35f, icon.y - size * 0.22f),
                               ImVec2(icon.x + size * 0.35f, icon.y + size * 0.22f), ToImColor(t.spriteColor, t.color.a),
                               size * 0.08f);
        }
    }
}

void UiPainter::Paint(const DrawList& list, const Camera* camera, const ScreenMapping& screen,
                      const StickOverlay& stick) {
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    const float scale = screen.Scale();

    // World-space UI and texts over the world first: the canvases draw on top of them.
    if (camera) PaintWorldUi(draw, list, *camera, screen);
    for (const DrawRect& r : list.Rects()) {
        if (r.color.a <= 0) continue;
        // The flip of y makes min.x with max.y the top-left corner in the window.
        const ImVec2 topLeft = Im(screen.ToWindow({r.min.x, r.max.y}));
        ImVec2 bottomRight = Im(screen.ToWindow({r.max.x, r.min.y}));
        if (r.fillAmount <= 0) continue;
        bottomRight.x = topLeft.x + (bottomRight.x - topLeft.x) * r.fillAmount;
        const bool sprite = r.sprite && !r.sprite->empty();
        draw.AddRectFilled(topLeft, bottomRight, ToImColor(r.color), sprite ? 10 * scale : 0);
    }
    for (const DrawText& t : list.Texts()) {
        if (!t.text) continue;
        const Vector2 min = screen.ToWindow(t.min), max = screen.ToWindow(t.max);
        const float height = std::fabs(max.y - min.y);
        // The text takes 45% of its box's height: 100 game units at a scale of 0.5 are 50 pixels,
        // giving 22.5.
        const float size = std::clamp(height * 0.45f, 12.0f, 120.0f * scale);
        Text(draw, *t.text, ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), size, t.color);
    }
    for (const DrawEffect& e : list.Effects()) {
        if (!e.ui) continue;
        // A duration of zero or less counts as 1, since both the fmod and the division need a
        // divisor above zero.
        const float duration = e.duration > 0 ? e.duration : 1.0f;
        // life runs from 0 to 1: a looping effect of duration 2 at 2.5 seconds is at 0.25, while
        // one that does not loop stays at 1, where its alpha is 0.
        const float life = std::clamp((e.loop ? std::fmod(e.elapsed, duration) : e.elapsed) / duration, 0.0f, 1.0f);
        const ImVec2 centre = Im(screen.ToWindow({e.position.x, e.position.y}));
        const float reach = (40 + 120 * life) * scale;
        for (int k = 0; k < 10; ++k) {
            // Ten dots, a tenth of a turn apart, form a ring that widens from 40 to 160 game units
            // while the dots shrink from 10 to 4 and fade out.
            const float angle = static_cast<float>(k) * 0.6283185f;
            draw.AddCircleFilled(ImVec2(centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach),
                                 (10 - 6 * life) * scale, ToImColor(e.color, 1 - life));
        }
    }
    if (stick.held) {
        const ImVec2 centre = Im(screen.ToWindow(stick.centre));
        draw.AddCircleFilled(centre, stick.radius * scale, IM_COL32(255, 255, 255, 50), 40);
        draw.AddCircle(centre, stick.radius * scale, IM_COL32(255, 255, 255, 140), 40, 3 * scale + 1);
        // The knob is drawn last, over the ring, at 0.4 of its radius.
        draw.AddCircleFilled(Im(screen.ToWindow(stick.knob)), stick.radius * 0.4f * scale, IM_COL32(255, 255, 255, 170), 28);
    }
}

}  // namespace seaside::viewer
