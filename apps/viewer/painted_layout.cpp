/*
 * Saves the recorded items as text, one line each in the order they were added, with coordinates
 * rounded to whole pixels.
 */
#include "apps/viewer/painted_layout.h"

#include <fmt/format.h>

#include <fstream>
#include <ostream>

namespace seaside::viewer {

bool PaintedLayout::Write(const std::string& path, std::ostream& err) const {
    std::ofstream file(path);
    for (const PaintedItem& item : _items) {
        const char* kind = item.kind == PaintedItem::Kind::Control ? "control"
                           : item.kind == PaintedItem::Kind::Text  ? "text"
                                                                   : "sprite";
        file << fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}", kind, item.x0, item.y0, item.x1, item.y1);
        // The item only borrows its name, so the string must still be alive when this runs.
        if (item.name) file << ' ' << *item.name;
        file << '\n';
    }
    if (!file) {
        err << "seaside-viewer: --layout: cannot write '" << path << "'\n";
        return false;
    }
    return true;
}

}  // namespace seaside::viewer
