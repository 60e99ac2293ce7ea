/*
 * Turns the viewer's arguments into a ViewerOptions or a single error text. One pass over the
 * arguments picks out the window's own options and collects the others, in order and unchanged,
 * for the runner's parser, which runs after the loop. Its options then replace o.game as a whole,
 * so checks and defaults that touch the game's options have to follow that assignment. The first
 * error ends the parse, and the caller sees it through ok(). The helpers only answer true or
 * false; the parse loop words the message.
 */
#include "apps/viewer/viewer_options.h"

#include <charconv>

namespace seaside::viewer {
namespace {

// Options of the headless runner that mean nothing in a window: refused, never silently ignored.
bool RunnerOnly(const std::string& name) {
    // The caller has already cut off any "=value", so "--replay=f" is caught as well as "--replay
    // f".
    for (const char* option : {"--check", "--record", "--replay", "--report", "--hash-every", "--restart-at-quests"})
        if (name == option) return true;
    return false;
}

// Each number must fill its side of the first 'x' exactly: "540x960" passes, while "540x", "540
// x960" and "540x960x2" fail. A number too big for an int fails through the error code, a negative
// one through the range test. On false, width and height may already hold new values, so the
// caller must drop them.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    auto [w, ew] = std::from_chars(begin, begin + x, width);
    auto [h, eh] = std::from_chars(begin + x + 1, begin + text.size(), height);
    return ew == std::errc() && eh == std::errc() && w == begin + x && h == begin + text.size() && width >= 64 &&
           height >= 64 && width <= 8192 && height <= 8192;
}

// "F1@60": a key the game knows by its content name, and a frame from 1.
bool ParsePress(const std::string& text, KeyPress& press) {
    const std::size_t at = text.find('@');
    if (at == std::string::npos) return false;
    const std::string name = text.substr(0, at);
    // Starts after Key::None, so that None cannot be asked for by name. An unknown name leaves
    // press.key as it came in, and the last test reads None as "not found": the caller must pass a
    // fresh KeyPress.
    for (int k = static_cast<int>(Key::None) + 1; k < kKeyCount; ++k)
        if (name == KeyName(static_cast<Key>(k))) press.key = static_cast<Key>(k);
    const char* begin = text.data() + at + 1;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(begin, end, press.frame);
    // Digits must run to the end of the text, so "F1@60s" and "F1@" fail, as does "F1@0".
    return press.key != Key::None && error == std::errc() && last == end && press.frame >= 1;
}

}  // namespace

// The defaults are written out by hand: 540x960 repeats ViewerOptions and 300 repeats
// kDefaultScreenshotFrames, so a change there needs one here.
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
           "  --world-screenshot F  write the last frame's world alone (before the UI) as a PNG to F\n"
           "  --layout F         write where the last frame drew each control, text and sprite (window\n"
           "                     pixels, one per line: KIND X0 Y0 X1 Y1 [NAME]) to F\n"
           "  --press KEY@N      press the game's key KEY (as content names it: F1, A, Alpha1, Space, ...)\n"
           "                     before frame N and let go before the next; may be given again\n"
           "  --seed S           seed of the shared random generator (default: fixed)\n"
           "  --content DIR      content directory (default: the repository's content/)\n"
           "  --data-dir DIR     directory for saves and preferences (default: $SEASIDE_DATA_DIR,\n"
           "                     else $XDG_DATA_HOME/seaside or ~/.local/share/seaside)\n"
           "  --input-script F   steer the player with the timed joystick pushes in file F\n"
           "  --autopilot        let the autopilot play the level (the same one the headless runner\n"
           "                     has, through the same joystick and buttons); prints its progress\n"
           "  --stall-seconds S  autopilot: game seconds without progress that end the run (default 180)\n"
           "  --gallery DIR      play the level with the autopilot at a fixed step and write the\n"
           "                     gallery's screenshots (start, fishing, shop, upgrades, debug menu,\n"
           "                     finished level) into DIR, then close\n"
           "\n"
           "Controls:\n"
           "  drag the mouse (or touch) anywhere   the on-screen stick: walk, or steer the boat\n"
           "  W A S D, arrow keys                  push the stick that way\n"
           "  click a button or switch             press it (released over the same control)\n"
           "  click a text field, type             edit it (Return, Escape or a click elsewhere ends)\n"
           "  F1                                   the game's debug menu\n"
           "  F12 or `                             the developer panels (frame times, objects, ...)\n"
           "  close the window                     save and quit (the next start resumes)\n";
}

ViewerParseResult ParseViewerCommandLine(const std::vector<std::string>& arguments) {
    ViewerParseResult result;
    ViewerOptions& o = result.options;
    std::vector<std::string> forwarded;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string inlineValue;
        bool hasInline = false;
        // Splits at the first '=' only, so "--probe=a=b" gives the name "--probe" and the value
        // "a=b". Words that don't begin with "--" stay whole.
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            hasInline = true;
            name = name.substr(0, eq);
        }
        // Takes the inline value, or else the next argument, stepping i past it so that the loop
        // doesn't read it again; call it once per option. A next word beginning with "--" counts
        // as the next option: "--screenshot --developer" is an error, while "--screenshot=--x" is
        // accepted.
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
            // "--screenshot=" gets this far with an empty value. Later code reads an empty string
            // as "not given", so without this test the option would be dropped silently.
            if (v.empty()) {
                result.error = "--screenshot needs a file";
                return result;
            }
            o.screenshot = v;
        } else if (name == "--gallery") {
            if (!value(v)) return result;
            if (v.empty()) {
                result.error = "--gallery needs a directory";
                return result;
            }
            o.gallery = v;
        } else if (RunnerOnly(name)) {
            result.error = name + " is an option of the headless runner (seaside), not of the viewer";
            return result;
        } else if (name == "--probe" || name == "--world-screenshot" || name == "--layout") {
            if (!value(v)) return result;
            if (v.empty()) {
                result.error = name + " needs a value";
                return result;
            }
            (name == "--probe" ? o.probe : name == "--layout" ? o.layout : o.worldScreenshot) = v;
        } else if (name == "--press") {
            if (!value(v)) return result;
            KeyPress press;
            if (!ParsePress(v, press)) {
                result.error = "--press needs KEY@FRAME (a key as content names it, a frame from 1), not '" + v + "'";
                return result;
            }
            o.presses.push_back(press);
        } else if (name == "--size") {
            if (!value(v)) return result;
            if (!ParseSize(v, o.width, o.height)) {
                result.error = "--size needs WIDTHxHEIGHT in pixels, each 64 … 8192, not '" + v + "'";
                return result;
            }
        } else if (name == "--frame-times" || name == "--developer") {
            // A separate word after a switch is not taken as its value; it comes up as the next
            // argument.
            if (hasInline) {
                result.error = name + " takes no value";
                return result;
            }
            (name == "--developer" ? o.developerPanels : o.reportFrameTimes) = true;
        } else {
            // Whether an option was given is noted here, because the parsed value alone can't tell
            // a default from the same number typed in. The original argument is forwarded, with
            // any "=value" still attached. In "--frames 60" the "60" comes round as an argument of
            // its own, matches nothing above and is forwarded right behind its option.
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
    // Has to wait until o.game is filled, since the autopilot and input script settings come from
    // the runner's parser.
    if (!o.gallery.empty() && (o.game.autopilot || !o.game.inputScript.empty() || !o.screenshot.empty())) {
        result.error = "--gallery plays by itself; it cannot be combined with --autopilot, --input-script or --screenshot";
        return result;
    }
    // An explicit --frames wins: "--screenshot a.png --frames 10" stops after 10 frames, without
    // --frames after 300. A gallery run gets the autopilot's limit, and a plain run gets 0, which
    // stands for no limit.
    if (!o.framesGiven)
        o.game.frames = !o.gallery.empty() ? app::AutopilotDefaultFrames : !o.screenshot.empty() ? kDefaultScreenshotFrames : 0;
    return result;
}

}  // namespace seaside::viewer
