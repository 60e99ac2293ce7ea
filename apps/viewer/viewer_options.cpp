/*
 * Splits the command line in two: the window's own options are read here, and the rest goes on, in
 * its original order, to the runner's parser, whose result becomes the game part of the options.
 * The first error stops the parse and is returned in the result, so the options count only when
 * ok() holds. The default frame count is settled last, because it depends on what both halves were
 * given.
 */
#include "apps/viewer/viewer_options.h"

#include <charconv>

namespace seaside::viewer {
namespace {

// Both numbers must use up their whole side of the first 'x', so 540x960 passes while 540x960px,
// 540x and 540 fail. A number too big for an int is an error too. On failure width and height may
// already have been changed.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    auto [w, ew] = std::from_chars(begin, begin + x, width);
    auto [h, eh] = std::from_chars(begin + x + 1, begin + text.size(), height);
    return ew == std::errc() && eh == std::errc() && w == begin + x && h == begin + text.size() && width >= 64 &&
           height >= 64 && width <= 8192 && height <= 8192;
}

}  // namespace

// The sizes and frame count in this text are typed out, so they have to be changed by hand along
// with ViewerOptions, ParseSize and kDefaultScreenshotFrames.
std::string ViewerUsageText() {
    return "Usage: seaside-viewer [options]\n"
           "Plays the Seaside level in a window, from the same content and save as the headless runner.\n"
           "\n"
           "Options:\n"
           "  --help             show this help and exit\n"
           "  --version          print the version and exit\n"
           "  --size WxH         window size in pixels (default 540x960); the window can be resized\n"
           "  --frames N         close after N frames (default: when the window is closed)\n"
           "  --frame-time S     step S seconds per frame instead of the wall clock\n"
           "  --screenshot F     write the window as a PNG to F after the last frame (default: after\n"
           "                     300 frames) and close\n"
           "  --frame-times      print the average and longest game step and drawing time at the end\n"
           "  --developer        start with the developer panels open (F12 or ` opens and closes them)\n"
           "  --probe PATH       after the last frame, print \"probe PATH at X Y\": where the active\n"
           "                     scene's object PATH is in the window (pixels from the top left)\n"
           "  --seed S           seed of the shared random generator (default: fixed)\n"
           "  --content DIR      content directory (default: the repository's content/)\n"
           "  --data-dir DIR     directory for saves and preferences (default: $SEASIDE_DATA_DIR,\n"
           "                     else $XDG_DATA_HOME/seaside or ~/.local/share/seaside)\n"
           "  --input-script F   steer the player with the timed joystick pushes in file F\n";
}

ViewerParseResult ParseViewerCommandLine(const std::vector<std::string>& arguments) {
    ViewerParseResult result;
    ViewerOptions& o = result.options;
    std::vector<std::string> forwarded;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string inlineValue;
        bool hasInline = false;
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            hasInline = true;
            name = name.substr(0, eq);
        }
        // Takes the part after '=' or else the next argument, which ++i makes the loop skip. A
        // next argument that starts with -- is taken for an option, so such a value has to be
        // given as --probe=--x.
        auto value = [&](std::string& out) -> bool {
            if (hasInline) {
                out = inlineValue;
            } else if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) {
                out = arguments[++i];
            } else {
                result.error = name + " needs a value";
                return false;
            }
            return true;
        };
        std::string v;
        if (name == "--screenshot") {
            if (!value(v)) return result;
            // --screenshot= gets this far, and an empty name would read as no screenshot asked
            // for.
            if (v.empty()) {
                result.error = "--screenshot needs a file";
                return result;
            }
            o.screenshot = v;
        } else if (name == "--probe") {
            if (!value(v)) return result;
            o.probe = v;
        } else if (name == "--size") {
            if (!value(v)) return result;
            if (!ParseSize(v, o.width, o.height)) {
                result.error = "--size needs WIDTHxHEIGHT in pixels, each 64 … 8192, not '" + v + "'";
                return result;
            }
        } else if (name == "--frame-times" || name == "--developer") {
            if (hasInline) {
                result.error = name + " takes no value";
                return result;
            }
            (name == "--developer" ? o.developerPanels : o.reportFrameTimes) = true;
        } else {
            // The argument is passed on untouched, with its =value if it has one. For --frames 10
            // the 10 comes round as an argument of its own and follows it.
            o.framesGiven = o.framesGiven || name == "--frames";
            o.frameTimeGiven = o.frameTimeGiven || name == "--frame-time";
            forwarded.push_back(arguments[i]);
        }
    }
    app::ParseResult game = app::ParseCommandLine(forwarded);
    if (!game.ok()) {
        result.error = game.error;
        return result;
    }
    o.game = game.options;
    // Has to come after the line above, which overwrites o.game. Without a screenshot the 0 sets
    // no limit, as RunViewer doesn't look at the count then.
    if (!o.framesGiven) o.game.frames = o.screenshot.empty() ? 0 : kDefaultScreenshotFrames;
    return result;
}

}  // namespace seaside::viewer
