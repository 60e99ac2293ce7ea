/*
 * Draws a small picture for a sprite name, straight into an ImGui draw list. Draw strips the
 * name's folder part and tests it for words in a fixed order: banknote, shelf board, can, fish,
 * lighthouse, then the glyph table, and last a badge with initials. LoadUiFont runs first, because
 * its result and its iconsLoaded flag are what an IconPainter needs to choose between glyphs and
 * badges. Sizes are fractions of the box's shorter side, so a picture scales with its box, and
 * later shapes cover earlier ones.
 */
#include "apps/viewer/icons.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>

namespace seaside::viewer {
namespace {

// A case-sensitive substring test, not a whole-word one: a short word also matches inside a longer
// one, which is why the order of the tests below matters.
bool Has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// The extra alpha multiplies the colour's own, and the product is clamped to 0..1 before packing.
ImU32 Im(const Color& c, float alpha = 1) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

// The result takes its alpha from the tint alone; the icon colour's own alpha is dropped. Gold (1,
// 0.78, 0.15) under a tint of (0.5, 0.5, 0.5, 1) becomes (0.5, 0.39, 0.075, 1), while a tint with
// all three channels above 0.97 leaves gold as it is.
Color Tinted(const Color& own, const Color& tint) {
    const bool white = tint.r > 0.97f && tint.g > 0.97f && tint.b > 0.97f;
    return white ? Color{own.r, own.g, own.b, tint.a} : Color{own.r * tint.r, own.g * tint.g, own.b * tint.b, tint.a};
}

// Font Awesome 4.7 code points, by the words of a sprite name (first match wins; more specific first).
struct GlyphRule {
    std::string_view word;
    unsigned codepoint;
    Color color;
};
constexpr Color kGold{1.0f, 0.78f, 0.15f, 1}, kBlue{0.25f, 0.6f, 0.95f, 1}, kRed{0.95f, 0.35f, 0.25f, 1},
    kGreen{0.3f, 0.8f, 0.4f, 1}, kPurple{0.65f, 0.45f, 0.9f, 1}, kCyan{0.45f, 0.85f, 0.95f, 1},
    kOrange{1.0f, 0.55f, 0.15f, 1}, kBrown{0.7f, 0.45f, 0.25f, 1}, kWhite{1, 1, 1, 1};
// For instance "assistant_speed" has to stand before "assistant", and that before "speed", or an
// assistant's speed icon would stop at a more general rule. Likewise "boat_capacity" gets the
// cubes, since "capacity" precedes "boat". Keep the array's size equal to the number of rows: a
// spare row would hold an empty word, which matches every name.
const std::array<GlyphRule, 23> kGlyphRules{{
    {"view", 0xf06e, kWhite},               // an eye: look at the goal
    {"close", 0xf00d, kWhite},              // a cross
    {"settings", 0xf013, kWhite},           // a cog
    {"assistant_speed", 0xf206, kCyan},     // bicycle
    {"assistant_capacity", 0xf291, kCyan},  // shopping basket
    {"assistant_cashier", 0xf2bd, kPurple}, // user circle
    {"assistant", 0xf183, kPurple},         // a walking man
    {"speed", 0xf0e4, kCyan},               // tachometer
    {"gun", 0xf05b, kRed},                  // crosshairs
    {"capacity", 0xf1b3, kOrange},          // cubes
    {"boat", 0xf21a, kBlue},                // ship
    {"upgrade", 0xf0aa, kGreen},            // arrow up in a circle
    {"xp", 0xf005, kGold},                  // star
    {"level", 0xf005, kGold},
    {"customer", 0xf007, kPurple},          // user
    {"cooking", 0xf06d, kOrange},           // fire
    {"canning", 0xf275, kBlue},             // industry
    {"shop_sign", 0xf290, kRed},            // shopping bag
    {"seating", 0xf0f4, kBrown},            // coffee cup
    {"bench", 0xf1b9, kBrown},              // a seat (car)
    {"net", 0xf00a, kCyan},                 // grid
    {"ice", 0xf2dc, kCyan},                 // snowflake
    {"dock", 0xf13d, kBlue},                // anchor
}};

// Builds only the three-byte form of UTF-8, so the code point must lie in 0x800..0xffff, as those
// in the table do. The top 4 bits, the middle 6 and the low 6 each go into one byte: 0xf06e
// becomes ef 81 ae.
std::string Utf8(unsigned codepoint) {
    std::string text;
    text += static_cast<char>(0xe0 | (codepoint >> 12));
    text += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (codepoint & 0x3f));
    return text;
}

// With y pointing down, rising angles run clockwise on the screen, the order ImGui expects for the
// smoothed edge of a filled convex shape. The points are 15 degrees apart.
void Ellipse(ImDrawList& draw, const ImVec2& centre, const ImVec2& radii, ImU32 color) {
    constexpr int kPoints = 24;
    ImVec2 points[kPoints];
    for (int i = 0; i < kPoints; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / kPoints;
        points[i] = ImVec2(centre.x + std::cos(a) * radii.x, centre.y + std::sin(a) * radii.y);
    }
    draw.AddConvexPolyFilled(points, kPoints, color);
}

// The fish looks left. For size 100 the body is 84 wide and 44 high, centred 5 left of `c`; the
// tail fin spreads out on the right and the eye sits 26 to the left.
void Fish(ImDrawList& draw, const ImVec2& c, float size, ImU32 body, ImU32 dark) {
    const float w = size * 0.42f, h = size * 0.22f;
    const ImVec2 tail(c.x + w * 0.85f, c.y);
    draw.AddTriangleFilled(tail, ImVec2(c.x + w * 1.2f + size * 0.05f, c.y - h * 1.1f),
                           ImVec2(c.x + w * 1.2f + size * 0.05f, c.y + h * 1.1f), dark);
    // The body comes after the tail to cover its tip: at size 100 the tip is at 35.7 right of `c`
    // and the body reaches 37.
    Ellipse(draw, ImVec2(c.x - size * 0.05f, c.y), ImVec2(w, h), body);
    draw.AddTriangleFilled(ImVec2(c.x - w * 0.1f, c.y - h * 0.9f), ImVec2(c.x + w * 0.35f, c.y - h * 1.5f),
                           ImVec2(c.x + w * 0.4f, c.y - h * 0.7f), dark);
    draw.AddCircleFilled(ImVec2(c.x - w * 0.62f, c.y - h * 0.2f), size * 0.045f, IM_COL32(20, 20, 30, 255));
}

}  // namespace

// Kinds of fish are tested before ways of preparing them, so "fried_cod" has the colour of cod and
// "fried_fish" that of fried food. A kind with none of the words gets the light blue at the end.
Color ProductColor(std::string_view kind) {
    if (Has(kind, "mackerel")) return {0.25f, 0.62f, 0.85f, 1};
    if (Has(kind, "cod")) return {0.72f, 0.68f, 0.45f, 1};
    if (Has(kind, "tuna")) return {0.35f, 0.38f, 0.72f, 1};
    if (Has(kind, "fried")) return {0.9f, 0.6f, 0.2f, 1};
    if (Has(kind, "canned")) return {0.75f, 0.78f, 0.82f, 1};
    return {0.4f, 0.7f, 0.9f, 1};
}

// Needs a current ImGui context, and has to run before the font atlas is built. The default font
// is added first so that there is a face to return when neither DejaVu file exists.
ImFont* LoadUiFont(bool& iconsLoaded) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->AddFontDefault();
    ImFont* font = io.Fonts->Fonts[0];
    std::error_code ignored;
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        // The overload with an error code does not throw; a path that cannot be examined counts as
        // absent.
        if (std::filesystem::exists(path, ignored)) {
            font = io.Fonts->AddFontFromFileTTF(path, 48.0f);
            break;
        }
    }
    iconsLoaded = false;
    // Static because ImGui keeps the pointer and reads the range when it builds the atlas. A code
    // point added to the table must fall inside this range, or its glyph will not be loaded.
    static const ImWchar kIconRange[] = {0xf000, 0xf2ff, 0};
    for (const char* path : {"/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
                             "/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf"}) {
        if (!std::filesystem::exists(path, ignored)) continue;
        ImFontConfig merge;
        // Merging adds the glyphs to the font added last, so the text face must already be loaded.
        // One font can then draw both letters and icons.
        merge.MergeMode = true;
        // Gives narrow icons the same minimum advance as the font's 48 pixel size.
        merge.GlyphMinAdvanceX = 48.0f;
        iconsLoaded = io.Fonts->AddFontFromFileTTF(path, 48.0f, &merge, kIconRange) != nullptr;
        break;
    }
    return font;
}

// Centres the glyph by its measured extent; the huge width limit and the zero wrap width keep the
// text on one line. A dark copy goes underneath, shifted by a twentieth of the size but at least
// one pixel: 3 pixels at size 60.
void IconPainter::Glyph(ImDrawList& draw, unsigned codepoint, const ImVec2& centre, float size, ImU32 color) const {
    const std::string text = Utf8(codepoint);
    const ImVec2 extent = _font->CalcTextSizeA(size, 1e9f, 0, text.c_str());
    const ImVec2 at(centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f);
    const float o = std::max(1.0f, size / 20);
    draw.AddText(_font, size, ImVec2(at.x + o, at.y + o), IM_COL32(0, 0, 0, 120), text.c_str());
    draw.AddText(_font, size, at, color, text.c_str());
}

void IconPainter::Badge(ImDrawList& draw, std::string_view name, const ImVec2& centre, float size, ImU32 color) const {
    draw.AddCircleFilled(centre, size * 0.46f, color, 32);
    draw.AddCircle(centre, size * 0.46f, IM_COL32(255, 255, 255, 220), 32, std::max(1.0f, size * 0.06f));
    std::string initials;
    bool start = true;
    for (char c : name) {
        // A letter counts as an initial only at the start of the name or after a non-letter, and
        // two are enough: "shop_open_sign" gives "SO". The cast to unsigned char is needed because
        // isalpha is undefined for negative values. A name without letters leaves a plain disc.
        if (std::isalpha(static_cast<unsigned char>(c)) && start && initials.size() < 2)
            initials += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = !std::isalpha(static_cast<unsigned char>(c));
    }
    const float textSize = size * 0.45f;
    const ImVec2 extent = _font->CalcTextSizeA(textSize, 1e9f, 0, initials.c_str());
    draw.AddText(_font, textSize, ImVec2(centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f), IM_COL32_WHITE,
                 initials.c_str());
}

void IconPainter::Draw(ImDrawList& draw, std::string_view sprite, const ImVec2& min, const ImVec2& max,
                       const Color& tint) const {
    if (tint.a <= 0) return;
    // "icons/hud/boat" becomes "boat", so words in folder names cannot choose the picture.
    const std::string_view name = sprite.substr(sprite.rfind('/') == std::string_view::npos ? 0 : sprite.rfind('/') + 1);
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float size = std::min(max.x - min.x, max.y - min.y);
    // Also turns away boxes whose max lies before their min, as their size is negative.
    if (size < 1) return;
    const bool fish = Has(name, "fish") || Has(name, "mackerel") || Has(name, "cod") || Has(name, "tuna");
    if (Has(name, "money") || Has(name, "cash") || Has(name, "banknote")) {
        const Color green = Tinted({0.35f, 0.75f, 0.35f, 1}, tint);
        const ImVec2 half(size * 0.46f, size * 0.27f);
        // Back to front: shadow, note, frame, disc, dollar sign. The tint's colour reaches only
        // the note itself; the other parts take just its alpha, so they fade together with it.
        draw.AddRectFilled(ImVec2(c.x - half.x + size * 0.05f, c.y - half.y + size * 0.07f),
                           ImVec2(c.x + half.x + size * 0.05f, c.y + half.y + size * 0.07f), Im({0.15f, 0.4f, 0.18f, tint.a}),
                           size * 0.06f);
        draw.AddRectFilled(ImVec2(c.x - half.x, c.y - half.y), ImVec2(c.x + half.x, c.y + half.y), Im(green), size * 0.06f);
        draw.AddRect(ImVec2(c.x - half.x * 0.82f, c.y - half.y * 0.7f), ImVec2(c.x + half.x * 0.82f, c.y + half.y * 0.7f),
                     Im({0.85f, 1, 0.85f, tint.a}), size * 0.04f, 0, std::max(1.0f, size * 0.04f));
        draw.AddCircleFilled(c, size * 0.13f, Im({0.85f, 1, 0.8f, tint.a}), 20);
        const float textSize = size * 0.22f;
        const ImVec2 e = _font->CalcTextSizeA(textSize, 1e9f, 0, "$");
        draw.AddText(_font, textSize, ImVec2(c.x - e.x * 0.5f, c.y - e.y * 0.5f), Im({0.15f, 0.45f, 0.2f, tint.a}), "$");
        return;
    }
    // No return here: the product is drawn over the board by a later branch. A shelf whose name
    // has no other known word ends with a badge on top of the board.
    if (Has(name, "shelf")) {  // a shelf board with the product it holds
        draw.AddRectFilled(ImVec2(c.x - size * 0.45f, c.y + size * 0.18f), ImVec2(c.x + size * 0.45f, c.y + size * 0.28f),
                           Im(Tinted({0.6f, 0.4f, 0.22f, 1}, tint)), size * 0.03f);
    }
    // Tested before the fish so that "canned_tuna" shows a can and not a tuna.
    if (Has(name, "canned")) {
        const Color can = Tinted(ProductColor("canned"), tint);
        const float w = size * 0.24f, h = size * 0.3f;
        // On a shelf the can moves up to stand on the board: at size 100 its bottom is 22 below
        // the centre, and the board spans 18 to 28.
        const ImVec2 at(c.x, c.y - (Has(name, "shelf") ? size * 0.08f : 0));
        draw.AddRectFilled(ImVec2(at.x - w, at.y - h), ImVec2(at.x + w, at.y + h), Im(can), size * 0.05f);
        draw.AddRectFilled(ImVec2(at.x - w, at.y - h * 0.35f), ImVec2(at.x + w, at.y + h * 0.45f), Im(Tinted(kRed, tint)));
        Ellipse(draw, ImVec2(at.x, at.y - h), ImVec2(w, size * 0.07f), Im(Tinted({0.9f, 0.92f, 0.95f, 1}, tint)));
        return;
    }
    if (fish) {
        const Color body = Tinted(ProductColor(name), tint);
        // Fins and tail use the body's colour at 60 percent, taken after tinting so that both
        // shades follow the tint.
        const Color dark{body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, body.a};
        const ImVec2 at(c.x, c.y - (Has(name, "shelf") ? size * 0.08f : 0));
        Fish(draw, at, size * (Has(name, "shelf") ? 0.8f : 1.0f), Im(body), Im(dark));
        if (Has(name, "fried"))  // crumbs on the fillet
            for (int k = 0; k < 5; ++k)
                draw.AddCircleFilled(ImVec2(at.x - size * 0.25f + k * size * 0.1f, at.y + (k % 2 ? 1 : -1) * size * 0.04f),
                                     size * 0.025f, Im({1, 0.85f, 0.5f, tint.a}));
        return;
    }
    if (Has(name, "lighthouse")) {  // a striped tower with its light
        const float h = size * 0.42f;
        // Four tapering bands from the base up, red first and then alternating with white. At size
        // 100 the tower rises from 42 below the centre to 25.2 above it, and its half-width
        // shrinks from 20 to 12.
        for (int band = 0; band < 4; ++band) {
            const float t0 = static_cast<float>(band) / 4, t1 = static_cast<float>(band + 1) / 4;
            const float y0 = c.y + h - t0 * h * 1.6f, y1 = c.y + h - t1 * h * 1.6f;
            const float w0 = size * (0.2f - 0.08f * t0), w1 = size * (0.2f - 0.08f * t1);
            draw.AddQuadFilled(ImVec2(c.x - w0, y0), ImVec2(c.x + w0, y0), ImVec2(c.x + w1, y1), ImVec2(c.x - w1, y1),
                               Im(Tinted(band % 2 ? kWhite : kRed, tint)));
        }
        draw.AddCircleFilled(ImVec2(c.x, c.y - h * 0.75f), size * 0.11f, Im(Tinted(kGold, tint)), 16);
        return;
    }
    for (const GlyphRule& rule : kGlyphRules) {
        if (!Has(name, rule.word)) continue;
        // Without the icon font the same rule still supplies the colour, and initials stand in for
        // the glyph.
        if (_glyphs) Glyph(draw, rule.codepoint, c, size * 0.9f, Im(Tinted(rule.color, tint)));
        else Badge(draw, name, c, size, Im(Tinted(rule.color, tint)));
        return;
    }
    Badge(draw, name, c, size, Im(Tinted(kBlue, tint)));
}

}  // namespace seaside::viewer
