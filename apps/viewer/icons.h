#pragma once
// Icons: every UI sprite the content names drawn as an icon, so no image shows as a blank square.
// Products are drawn by code (fish shaped and coloured by kind, a fried fillet, a can, a banknote);
// the rest are glyphs of the Font Awesome icon font (Debian's fonts-font-awesome) chosen by the
// words of the sprite's name; a name no rule knows gets a badge with its initials.
#include <imgui.h>

#include <string_view>

#include "engine/math/math.h"

namespace seaside::viewer {

// Loads the text face (DejaVu Sans Bold, else ImGui's own) with the icon font merged into it.
// Returns the font; `iconsLoaded` tells whether the icon glyphs are there.
ImFont* LoadUiFont(bool& iconsLoaded);

class IconPainter {
public:
    IconPainter(ImFont* font, bool glyphs) : _font(font), _glyphs(glyphs) {}
    // Draws the icon for `sprite` centred in the box, as large as fits. `tint` is the image's colour:
    // white keeps the icon's own colours, any other colour tints it.
    void Draw(ImDrawList& draw, std::string_view sprite, const ImVec2& min, const ImVec2& max, const Color& tint) const;

private:
    void Glyph(ImDrawList& draw, unsigned codepoint, const ImVec2& centre, float size, ImU32 color) const;
    void Badge(ImDrawList& draw, std::string_view name, const ImVec2& centre, float size, ImU32 color) const;
    ImFont* _font;
    bool _glyphs;
};

// Colours of the product kinds, shared by the icons and the world's models.
Color ProductColor(std::string_view kind);

}  // namespace seaside::viewer
