#pragma once
// PaintedLayout: where the UI painter put each control, text and sprite in the frame it drew (window
// pixels, top-left origin), so a capture can check what a player sees: that every control shows at
// its click area, no text leaves the window, every sprite is drawn. Storage is reused frame to frame.
#include <iosfwd>
#include <string>
#include <vector>

namespace seaside::viewer {

struct PaintedItem {
    enum class Kind { Control, Text, Sprite };
    Kind kind = Kind::Text;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const std::string* name = nullptr;  // the text, or the sprite's name; null for controls
};

class PaintedLayout {
public:
    void Clear() { _items.clear(); }
    void Add(PaintedItem::Kind kind, float x0, float y0, float x1, float y1, const std::string* name = nullptr) {
        _items.push_back({kind, x0, y0, x1, y1, name});
    }
    const std::vector<PaintedItem>& Items() const { return _items; }
    // One line per item: "control|text|sprite X0 Y0 X1 Y1[ NAME]". False with a message on failure.
    bool Write(const std::string& path, std::ostream& err) const;

private:
    std::vector<PaintedItem> _items;
};

}  // namespace seaside::viewer
