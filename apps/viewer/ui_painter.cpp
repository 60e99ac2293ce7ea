/*
 * Paints one frame of the game's interface into ImGui's background draw list: world-anchored UI
 * first, then the canvases, then UI effects and the touch stick. Paint is the entry point and
 * lends the caller's layout to the other methods through _layout, where they note what they
 * painted and where. PaintCanvases builds a plate for each live control that is not an input
 * field, and the image and text painters draw a plate just before the first thing on it. Texts go
 * through FittedText, which shrinks, wraps and centres them. UI rectangles have y upwards and the
 * window has y downwards, so a rectangle's max.y becomes its top edge.
 */
#include "apps/viewer/ui_painter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "apps/viewer/world_renderer.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace seaside::viewer {
namespace {

// alphaScale lets shadows and highlights fade with the thing they belong to: 0.55 on a
// half-transparent text becomes 0.275.
ImU32 ToImColor(const Color& c, float alphaScale = 1) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a * alphaScale, 0.0f, 1.0f)));
}

ImVec2 Im(const Vector2& v) { return {v.x, v.y}; }

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

bool Inside(const ImVec2& p, const ImVec2& min, const ImVec2& max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

bool HasSprite(const std::string* sprite) { return sprite && !sprite->empty(); }

// "TimeScalePlus" → "Time Scale +": a button's object name as its label.
std::string LabelFromName(const std::string& name) {
    std::string label;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // A space goes in only where a capital follows something that is not one, so runs of
        // capitals stay together: "SpeedUI" becomes "Speed UI".
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(name[i - 1])))
            label += ' ';
        label += c == '_' ? ' ' : c;
    }
    // Replaces the first occurrence of each word, after the spaces are in: "TimeScaleMinus" ends
    // as "Time Scale -".
    for (auto [word, sign] : {std::pair{"Plus", "+"}, std::pair{"Minus", "-"}})
        if (const std::size_t at = label.find(word); at != std::string::npos) label.replace(at, std::string(word).size(), sign);
    return label;
}

}  // namespace

UiPainter::UiPainter() {
    // The font has to be loaded first, since the icon painter is built from it.
    _font = LoadUiFont(_glyphs);
    _icons = IconPainter(_font, _glyphs);
}

// Draws one line of text over its drop shadow. The shadow's offset grows with the size, 3 pixels
// at size 42, and is at least 1 pixel.
void UiPainter::Line(ImDrawList& draw, const char* begin, const char* end, const ImVec2& at, float size,
                     const Color& color) {
    const float shadow = std::max(1.0f, size / 14);
    draw.AddText(_font, size, ImVec2(at.x + shadow, at.y + shadow), ToImColor({0, 0, 0, 0.55f}, color.a), begin, end);
    draw.AddText(_font, size, at, ToImColor(color), begin, end);
}

// Fits a text in four steps: shrink it to the box's width but not below `smallest`, widen the room
// for the longest word, wrap and widen further until the lines fit the height, then centre the
// block and keep it inside the window. `record` decides whether the result is noted in the layout.
void UiPainter::FittedText(ImDrawList& draw, const std::string& text, const ImVec2& min, const ImVec2& max, float size,
                           float smallest, const Color& color, const ScreenMapping& screen, bool record) {
    if (text.empty() || color.a <= 0) return;
    const float margin = 4;
    // As wide as its box, or the window when the box is narrower than one word needs.
    float room = std::min(std::max(max.x - min.x, smallest * 2), screen.windowWidth - 2 * margin);
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    ImVec2 extent = _font->CalcTextSizeA(size, 1e9f, 0, begin, end);
    if (extent.x > room) {
        // A text 300 wide at size 30 in a room of 200 shrinks to size 20; with a smallest size of
        // 24 it stops there and has to wrap.
        size = std::max(smallest, size * room / extent.x);
        // Shrunk to the box's width exactly: rounding must not wrap its last word.
        const float shrunk = _font->CalcTextSizeA(size, 1e9f, 0, begin, end).x;
        // Passes only when shrinking was enough up to rounding. A text stopped by the smallest
        // size is still far wider, and its room stays as it was.
        if (shrunk <= room * 1.02f) room = std::max(room, shrunk + 1);
    }
    // Lines break between words only ("4/10" never becomes "4/1" over "0"): the box lets its
    // longest word run wider, up to the window.
    float longestWord = 0;
    for (const char* word = begin; word < end;) {
        const char* wordEnd = std::find(word, end, ' ');
        longestWord = std::max(longestWord, _font->CalcTextSizeA(size, 1e9f, 0, word, wordEnd).x);
        word = wordEnd + (wordEnd < end ? 1 : 0);
    }
    room = std::min(std::max(room, longestWord + 1), screen.windowWidth - 2 * margin);
    // Wrapped lines at that size (ImGui breaks at spaces), each centred. A box with room for fewer
    // lines lets its text run wider (up to the window) rather than over its neighbours.
    const float lineHeight = size * 1.05f;
    // The factor 1.3 lets lines spill a little over the box: a height of 40 with lines of 21
    // allows 52 / 21, so 2 lines instead of 1. At least one line is allowed in a box of any
    // height.
    const int roomLines = std::max(1, static_cast<int>((max.y - min.y) * 1.3f / lineHeight));
    int lines = 0;
    float widest = 0;
    // Each round measures the wrapped text, then gives it a quarter more width if it has too many
    // lines. It ends when the lines fit or the room reaches the window's width.
    for (;;) {
        lines = 0;
        widest = 0;
        for (const char* line = begin; line < end;) {
            const char* next = _font->CalcWordWrapPositionA(size / _font->FontSize, line, end, room);
            // Forces progress when not even one character fits; otherwise the loop would never
            // end.
            if (next == line) next = line + 1;
            widest = std::max(widest, _font->CalcTextSizeA(size, 1e9f, 0, line, next).x);
            ++lines;
            line = next;
            while (line < end && *line == ' ') ++line;
        }
        const float widest_room = screen.windowWidth - 2 * margin;
        if (lines <= roomLines || room >= widest_room) break;
        room = std::min(widest_room, room * 1.25f);
    }
    const float height = lineHeight * static_cast<float>(lines);
    const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A block wider than the window then starts at the left margin.
    float left = std::clamp(centre.x - widest * 0.5f, margin, std::max(margin, screen.windowWidth - margin - widest));
    float top = std::clamp(centre.y - height * 0.5f, margin, std::max(margin, screen.windowHeight - margin - height));
    float y = top;
    for (const char* line = begin; line < end;) {
        // Must break with the same size and room as the measuring loop above, or the lines would
        // not match the height and width used for centring.
        const char* next = _font->CalcWordWrapPositionA(size / _font->FontSize, line, end, room);
        if (next == line) next = line + 1;
        const float w = _font->CalcTextSizeA(size, 1e9f, 0, line, next).x;
        Line(draw, line, next, ImVec2(left + (widest - w) * 0.5f, y), size, color);
        y += lineHeight;
        line = next;
        while (line < end && *line == ' ') ++line;
    }
    // Records the area the text really covers, which can be larger than its box. The layout gets a
    // pointer to the string, so the string has to outlive the layout's use.
    if (record && _layout) _layout->Add(PaintedItem::Kind::Text, left, top, left + widest, top + height, &text);
}

void UiPainter::Panel(ImDrawList& draw, const ImVec2& min, const ImVec2& max, const Color& color, float fill,
                      float radius) {
    // A radius above half the shorter side would make the corners overlap, so small panels end up
    // as pills.
    const float r = std::min(radius, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (fill < 1) {  // a bar: its track first, then the filled part
        draw.AddRectFilled(ImVec2(min.x - 2, min.y - 2), ImVec2(max.x + 2, max.y + 2), IM_COL32(20, 30, 50, 150), r + 2);
        if (fill <= 0) return;
        const float right = min.x + (max.x - min.x) * fill;
        // The filled part is at least two radii wide so its rounded ends keep their shape: a bar
        // 100 wide with radius 10 at 5% is drawn 20 wide, not 5.
        draw.AddRectFilled(min, ImVec2(std::max(right, min.x + 2 * r), max.y), ToImColor(color), r);
        draw.AddRectFilled(ImVec2(min.x + r * 0.5f, min.y + 2), ImVec2(std::max(right - r * 0.5f, min.x + r), min.y + (max.y - min.y) * 0.35f),
                           ToImColor({1, 1, 1, 0.25f}, color.a), r * 0.5f);
        return;
    }
    const float drop = std::max(2.0f, (max.y - min.y) * 0.04f);
    draw.AddRectFilled(ImVec2(min.x, min.y + drop), ImVec2(max.x, max.y + drop), ToImColor({0, 0, 0, 0.22f}, color.a), r);
    draw.AddRectFilled(min, max, ToImColor(color), r);
    draw.AddRect(min, max, ToImColor({1, 1, 1, 0.35f}, color.a), r, 0, 1.5f);
}

// Draws a control's raised face, its darker lower edge and, for a toggle, the knob. `own` is the
// colour of the control's own image, or null when it has none.
void UiPainter::PaintPlate(ImDrawList& draw, Plate& plate, const ScreenMapping& screen, const Component* pressed,
                           const Color* own) {
    // Set before the early return, so a plate whose control is gone is not tried again this frame.
    plate.drawn = true;
    const Component* control = plate.control->control.Get();
    if (!control) return;
    const auto* button = dynamic_cast<const Button*>(control);
    const auto* toggle = dynamic_cast<const Toggle*>(control);
    // A control that is neither a button nor a toggle counts as disabled and is painted grey.
    const bool enabled = button ? button->Interactable() : toggle && toggle->Interactable();
    const bool held = control == pressed;
    const float scale = screen.Scale();
    const float r = 18 * scale;
    const float depth = std::max(3.0f, 8 * scale);
    ImVec2 min = plate.min, max = plate.max;
    // An almost white image says nothing about the button's colour: pure white sums to 3.0 and
    // gets the default green. The order of the lines below matters too: a toggle's state overrides
    // the image, disabled overrides both, and pressing darkens whatever is left.
    Color face = own && (own->r + own->g + own->b) < 2.9f ? *own : Color{0.3f, 0.78f, 0.35f, 1};
    if (toggle) face = toggle->IsOn() ? Color{0.3f, 0.78f, 0.35f, 1} : Color{0.55f, 0.6f, 0.68f, 1};
    if (!enabled) face = {0.62f, 0.64f, 0.68f, 1};
    // A pressed face sinks by 0.7 of the depth while the edge below it shrinks to 0.3, so the
    // bottom of the whole button stays where it was.
    if (held) {
        face = Shade(face, 0.8f);
        min.y += depth * 0.7f;
        max.y += depth * 0.7f;
    }
    draw.AddRectFilled(ImVec2(min.x, min.y + depth * (held ? 0.3f : 1)), ImVec2(max.x, max.y + depth * (held ? 0.3f : 1)),
                       ToImColor(Shade(face, 0.6f)), r);
    draw.AddRectFilled(min, max, ToImColor(face), r);
    draw.AddRectFilled(ImVec2(min.x + r * 0.4f, min.y + 3), ImVec2(max.x - r * 0.4f, min.y + (max.y - min.y) * 0.4f),
                       IM_COL32(255, 255, 255, 55), r * 0.7f);
    draw.AddRect(min, max, IM_COL32(255, 255, 255, enabled ? 160 : 90), r, 0, std::max(1.5f, 3 * scale));
    if (toggle) {  // the switch's knob shows its state
        const float knob = (max.y - min.y) * 0.32f;
        const ImVec2 at(toggle->IsOn() ? max.x - knob * 1.4f : min.x + knob * 1.4f, (min.y + max.y) * 0.5f);
        draw.AddCircleFilled(at, knob, IM_COL32(255, 255, 255, 235), 24);
    }
    // Uses the plate's resting rectangle, not the sunk one, so the recorded position does not
    // change during a press.
    if (_layout) _layout->Add(PaintedItem::Kind::Control, plate.min.x, plate.min.y, plate.max.x, plate.max.y);
}

// Something is about to be drawn at this point, so each plate containing it is marked as labelled
// and needs no name of its own. A plate not drawn yet goes down now, to lie beneath the new
// content.
void UiPainter::PlatesUnder(ImDrawList& draw, const ImVec2& centre, const ScreenMapping& screen,
                            const Component* pressed) {
    for (Plate& plate : _plates) {
        if (!Inside(centre, plate.min, plate.max)) continue;
        plate.labelled = true;
        if (!plate.drawn) PaintPlate(draw, plate, screen, pressed, nullptr);
    }
}

void UiPainter::PaintRect(ImDrawList& draw, const DrawRect& r, const ScreenMapping& screen, const Component* pressed) {
    if (r.color.a <= 0) return;
    const ImVec2 min = Im(screen.ToWindow({r.min.x, r.max.y})), max = Im(screen.ToWindow({r.max.x, r.min.y}));
    bool ownImage = false;
    for (Plate& plate : _plates) {  // the control's own image is its plate's face
        // An image whose edges all lie within 2 pixels of an undrawn plate is the control's own
        // background. It only lends the plate its colour and is not drawn itself; `labelled` stays
        // unset, so the control can still receive its name.
        if (plate.drawn || std::fabs(plate.min.x - min.x) > 2 || std::fabs(plate.min.y - min.y) > 2 ||
            std::fabs(plate.max.x - max.x) > 2 || std::fabs(plate.max.y - max.y) > 2)
            continue;
        PaintPlate(draw, plate, screen, pressed, &r.color);
        ownImage = true;
    }
    if (ownImage) return;
    PlatesUnder(draw, ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), screen, pressed);
    // A sprite is drawn as an icon only when full; a partial fill means a progress bar, which
    // Panel draws.
    if (HasSprite(r.sprite) && r.fillAmount >= 1) {
        _icons.Draw(draw, *r.sprite, min, max, r.color);
        if (_layout) _layout->Add(PaintedItem::Kind::Sprite, min.x, min.y, max.x, max.y, r.sprite);
    } else {
        Panel(draw, min, max, r.color, r.fillAmount, 20 * screen.Scale());
    }
}

void UiPainter::PaintText(ImDrawList& draw, const DrawText& t, const ScreenMapping& screen, const Component* pressed) {
    if (!t.text || t.text->empty()) return;
    const float scale = screen.Scale();
    const ImVec2 min = Im(screen.ToWindow({t.min.x, t.max.y})), max = Im(screen.ToWindow({t.max.x, t.min.y}));
    PlatesUnder(draw, ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), screen, pressed);
    const float smallest = kSmallestText * scale;
    // The text starts at 80% of its box's height, within limits that scale with the window;
    // FittedText may shrink it from there.
    const float size = std::clamp((max.y - min.y) * 0.8f, smallest, 110 * scale);
    FittedText(draw, *t.text, min, max, size, smallest, t.color, screen, true);
}

// A field reads as a place to type: a light inset box (over the field's own image, if any) with a
// dark frame, its text in dark ink, and a blinking caret while it is being edited.
void UiPainter::PaintField(ImDrawList& draw, const DrawField& f, const ScreenMapping& screen, const Component* editing,
                           double seconds) {
    const float scale = screen.Scale();
    const ImVec2 min = Im(screen.ToWindow({f.min.x, f.max.y})), max = Im(screen.ToWindow({f.max.x, f.min.y}));
    const float r = std::min(12 * scale, (max.y - min.y) * 0.3f);
    // The null check comes first, so with nothing being edited no field counts as focused, not
    // even one whose own control is gone.
    const bool focused = editing && editing == f.field.Get();
    draw.AddRectFilled(min, max, f.interactable ? IM_COL32(250, 251, 253, 255) : IM_COL32(200, 204, 210, 255), r);
    draw.AddRectFilled(ImVec2(min.x + 2, min.y + 2), ImVec2(max.x - 2, min.y + std::max(3.0f, 5 * scale)),
                       IM_COL32(0, 0, 0, 40), r);  // the inset's shade under its top edge
    draw.AddRect(min, max, focused ? IM_COL32(255, 190, 40, 255) : IM_COL32(40, 60, 90, 220), r, 0,
                 std::max(1.5f, (focused ? 5 : 3) * scale));
    if (_layout) _layout->Add(PaintedItem::Kind::Control, min.x, min.y, max.x, max.y);
    const float smallest = kSmallestText * scale;
    const float size = std::clamp((max.y - min.y) * 0.62f, smallest, 80 * scale);
    static const std::string none;
    const std::string& text = f.text ? *f.text : none;
    const Color ink{0.1f, 0.16f, 0.26f, 1};
    if (!text.empty()) FittedText(draw, text, min, max, size, smallest, ink, screen, true);
    // The caret shows for the first 0.6 of each second.
    if (focused && std::fmod(seconds, 1.0) < 0.6) {
        const float w = text.empty() ? 0 : _font->CalcTextSizeA(size, 1e9f, 0, text.c_str()).x;
        // The text is centred, so its end lies half its width right of the middle; in an empty
        // field the caret stands just beside the centre.
        const float x = (min.x + max.x) * 0.5f + w * 0.5f + 3 * scale;
        draw.AddRectFilled(ImVec2(x, (min.y + max.y) * 0.5f - size * 0.45f), ImVec2(x + std::max(2.0f, 4 * scale), (min.y + max.y) * 0.5f + size * 0.45f),
                           ToImColor(ink));
    }
}

void UiPainter::PaintCanvases(ImDrawList& draw, const DrawList& list, const ScreenMapping& screen,
                              const Component* pressed, const Component* editing, double seconds) {
    const float scale = screen.Scale();
    // Plates are rebuilt each frame and hold pointers into the click targets, so those targets
    // must not change until this method returns.
    _plates.clear();
    _labels.clear();
    for (const ClickTarget& c : ClickTargets::Current().Controls()) {
        const Component* control = c.control.Get();
        if (!control || dynamic_cast<const InputField*>(control)) continue;  // fields are drawn as fields
        _plates.push_back({Im(screen.ToWindow({c.min.x, c.max.y})), Im(screen.ToWindow({c.max.x, c.min.y})), &c});
    }
    // Canvas by canvas, each one's images, then its fields, then its texts: a later canvas (the
    // debug menu) covers an earlier one's texts. Records come in hierarchy order: a control's plate
    // goes down just before the first thing drawn on it, so its icon and label stay on top.
    const auto& canvases = list.Canvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const bool last = i + 1 == canvases.size();
        // A canvas stores only where its records begin; they end where the next canvas begins, or
        // at the list's end for the last. With firstRect 0 and 12 and 20 rectangles, the ranges
        // are 0 to 11 and 12 to 19.
        const std::size_t rectEnd = last ? list.Rects().size() : canvases[i + 1].firstRect;
        const std::size_t fieldEnd = last ? list.Fields().size() : canvases[i + 1].firstField;
        const std::size_t textEnd = last ? list.Texts().size() : canvases[i + 1].firstText;
        for (std::size_t k = canvases[i].firstRect; k < rectEnd; ++k) PaintRect(draw, list.Rects()[k], screen, pressed);
        for (std::size_t k = canvases[i].firstField; k < fieldEnd; ++k)
            PaintField(draw, list.Fields()[k], screen, editing, seconds);
        for (std::size_t k = canvases[i].firstText; k < textEnd; ++k) PaintText(draw, list.Texts()[k], screen, pressed);
    }
    // Controls with nothing drawn on them (or under them): a plate labelled with the object's name.
    _labels.reserve(_plates.size());  // the layout keeps pointers to the labels: no reallocation
    for (Plate& plate : _plates) {
        // Nothing was drawn on this plate, so there is no image colour to take over and the
        // default face is used.
        if (!plate.drawn) PaintPlate(draw, plate, screen, pressed, nullptr);
        if (plate.labelled) continue;
        const Component* control = plate.control->control.Get();
        if (!control) continue;
        const std::string& label = _labels.emplace_back(LabelFromName(control->GetGameObject().Name()));
        const float smallest = kSmallestText * scale;
        const float width = plate.max.x - plate.min.x;
        // A name up to 5% wider than the plate at the smallest size is still written out, since
        // FittedText can give it a little more room.
        if (_font->CalcTextSizeA(smallest, 1e9f, 0, label.c_str()).x > width * 1.05f) {
            // Too narrow for its name: an icon for it instead (a glyph by the name's words, or its initials).
            const float inset = (plate.max.y - plate.min.y) * 0.15f;
            _icons.Draw(draw, control->GetGameObject().Name(), ImVec2(plate.min.x + inset, plate.min.y + inset),
                        ImVec2(plate.max.x - inset, plate.max.y - inset), {1, 1, 1, 1});
            continue;
        }
        const float size = std::clamp((plate.max.y - plate.min.y) * 0.5f, smallest, 60 * scale);
        FittedText(draw, label, plate.min, plate.max, size, smallest, {1, 1, 1, 1}, screen, true);
    }
}

namespace {
// World UI whose anchor is outside the window is not drawn: kept inside the window, it would show
// beside the wrong thing, and several such would pile up at the edge.
bool InWindow(const Vector2& at, const ScreenMapping& screen) {
    return at.x >= 0 && at.y >= 0 && at.x <= screen.windowWidth && at.y <= screen.windowHeight;
}
}  // namespace

// Pixels per metre for one piece of world-space UI (all records on one root): its size in the
// world, but never so small that its texts would go below the smallest size or outgrow their
// boxes; one scale for the whole piece, so its icon, text and panel keep their places.
float UiPainter::WorldUiScale(const DrawList& list, const Vector3& anchor, float ppm, float smallest) const {
    // Records with exactly the same anchor count as one piece, so all records of one root must
    // carry an identical position. Starting from ppm, k can only grow, and each record of the
    // piece raises it to what that record needs.
    float k = ppm;
    for (const DrawWorldRect& r : list.WorldRects())
        if (r.anchor == anchor) k = std::max(k, smallest * 0.6f / std::max(0.01f, r.max.y - r.min.y));
    for (const DrawWorldText& t : list.WorldTexts()) {
        if (t.position != anchor || t.max.y <= t.min.y || !t.text) continue;
        // The 0.75 has to match the text height used in PaintWorldUi. A box 0.4 high with a
        // smallest size of 18 needs k = 18 / 0.3 = 60, which gives a text of exactly 18 pixels.
        // The 0.01 floor keeps a flat box from dividing by zero.
        k = std::max(k, smallest / (0.75f * std::max(0.01f, t.max.y - t.min.y)));
        // The whole text must also fit on one line at the smallest size.
        const float width = _font->CalcTextSizeA(smallest, 1e9f, 0, t.text->c_str()).x;
        k = std::max(k, width / std::max(0.01f, t.max.x - t.min.x));
    }
    return k;
}

void UiPainter::PaintWorldUi(ImDrawList& draw, const DrawList& list, const View& view, const ScreenMapping& screen) {
    const float scale = screen.Scale();
    const float smallest = kSmallestText * scale;
    for (const DrawWorldRect& r : list.WorldRects()) {
        Vector2 centre;
        const float ppm = view.PixelsPerMetre(r.anchor, centre);
        if (ppm <= 0 || r.color.a <= 0 || !InWindow(centre, screen)) continue;
        const float k = WorldUiScale(list, r.anchor, ppm, smallest);
        // The rectangle is relative to the anchor with y upwards, hence the subtraction for the
        // window's y.
        const ImVec2 min(centre.x + r.min.x * k, centre.y - r.max.y * k), max(centre.x + r.max.x * k, centre.y - r.min.y * k);
        if (HasSprite(r.sprite) && r.fillAmount >= 1) {
            _icons.Draw(draw, *r.sprite, min, max, r.color);
        } else {
            Panel(draw, min, max, r.color, r.fillAmount, (max.y - min.y) * 0.3f);
        }
    }
    for (const DrawWorldText& t : list.WorldTexts()) {
        Vector2 anchor;
        const float ppm = view.PixelsPerMetre(t.position, anchor);
        if (ppm <= 0 || !t.text || t.text->empty() || !InWindow(anchor, screen)) continue;
        // A text whose rectangle has no height is a free label over the world and is handled after
        // this block.
        if (t.max.y > t.min.y) {  // inside world-space UI: sized to its rectangle
            const float k = WorldUiScale(list, t.position, ppm, smallest);
            const ImVec2 min(anchor.x + t.min.x * k, anchor.y - t.max.y * k), max(anchor.x + t.max.x * k, anchor.y - t.min.y * k);
            const float size = std::clamp((max.y - min.y) * 0.75f, smallest, 64 * scale);
            FittedText(draw, *t.text, min, max, size, smallest, t.color, screen, true);
            continue;
        }
        // Free labels have a size that depends on the window and not on the distance. Their box is
        // made from the measured text, so it needs no shrinking unless the window is too narrow,
        // and they are left out of the layout.
        const float size = std::max(56 * scale, smallest);
        const ImVec2 extent = _font->CalcTextSizeA(size, 1e9f, 0, t.text->c_str());
        const ImVec2 min(anchor.x - extent.x * 0.5f, anchor.y - size * 0.5f), max(anchor.x + extent.x * 0.5f, anchor.y + size * 0.5f);
        FittedText(draw, *t.text, min, max, size, smallest, t.color, screen, false);
        if (HasSprite(t.sprite)) {
            // The icon's centre is 0.6 of the text size past the text's end, which leaves a gap of
            // 0.1. It takes the text's alpha, so both fade together.
            const ImVec2 icon(max.x + size * 0.6f, anchor.y);
            _icons.Draw(draw, *t.sprite, ImVec2(icon.x - size * 0.5f, icon.y - size * 0.5f),
                        ImVec2(icon.x + size * 0.5f, icon.y + size * 0.5f), Color{t.spriteColor.r, t.spriteColor.g, t.spriteColor.b, t.color.a});
        }
    }
}

void UiPainter::Paint(const DrawList& list, const View* view, const ScreenMapping& screen, const StickOverlay& stick,
                      const Component* pressed, const Component* editing, double seconds, PaintedLayout& layout) {
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    const float scale = screen.Scale();
    layout.Clear();
    // The painting methods write to this layout through the member; it is borrowed for this call
    // only and released at the end.
    _layout = &layout;
    // World-space UI and texts over the world first: the canvases draw on top of them.
    if (view) PaintWorldUi(draw, list, *view, screen);
    PaintCanvases(draw, list, screen, pressed, editing, seconds);
    for (const DrawEffect& e : list.Effects()) {
        if (!e.ui) continue;
        // A missing duration counts as one second, which also avoids dividing by zero.
        const float duration = e.duration > 0 ? e.duration : 1.0f;
        // Progress from 0 to 1: with a duration of 2 and 5 seconds elapsed, a looping effect is at
        // 0.5, while a single one stays at 1, where its dots are fully transparent.
        const float life = std::clamp((e.loop ? std::fmod(e.elapsed, duration) : e.elapsed) / duration, 0.0f, 1.0f);
        const ImVec2 centre = Im(screen.ToWindow({e.position.x, e.position.y}));
        // The ring grows from 40 to 160 units as its ten dots, 36° apart, shrink from 10 to 4 and
        // fade out.
        const float reach = (40 + 120 * life) * scale;
        for (int k = 0; k < 10; ++k) {
            const float angle = static_cast<float>(k) * 0.6283185f;
            draw.AddCircleFilled(ImVec2(centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach),
                                 (10 - 6 * life) * scale, ToImColor(e.color, 1 - life));
        }
    }
    if (stick.held) {
        const ImVec2 centre = Im(screen.ToWindow(stick.centre));
        draw.AddCircleFilled(centre, stick.radius * scale, IM_COL32(255, 255, 255, 50), 40);
        draw.AddCircle(centre, stick.radius * scale, IM_COL32(255, 255, 255, 140), 40, 3 * scale + 1);
        draw.AddCircleFilled(Im(screen.ToWindow(stick.knob)), stick.radius * 0.4f * scale, IM_COL32(255, 255, 255, 170), 28);
    }
    _layout = nullptr;
}

}  // namespace seaside::viewer
