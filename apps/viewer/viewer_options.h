#pragma once
// The viewer's command line: the runner's own options (content, data folder, seed, input script,
// frames, frame time) plus the window's. Parsed into options or a usage error (exit code 2).
#include <string>
#include <vector>

#include "apps/seaside/command_line.h"
#include "engine/input/key.h"

namespace seaside::viewer {

// --press KEY@FRAME: the key goes down before that frame (counted from 1) and up before the next.
struct KeyPress {
    Key key = Key::None;
    long frame = 0;
};

struct ViewerOptions {
    app::Options game;
    bool framesGiven = false;     // --frames: stop after that many frames (else: until the window closes)
    bool frameTimeGiven = false;  // --frame-time: a fixed step per frame instead of the wall clock
    std::string screenshot;       // --screenshot: the PNG written after the last frame
    int width = 540;              // --size WxH: the window's size in pixels
    int height = 960;
    bool reportFrameTimes = false;  // --frame-times: print the frame time summary at the end
    bool developerPanels = false;   // --developer: start with the developer panels open
    std::string gallery;            // --gallery DIR: write the gallery's screenshots there and close
    std::string worldScreenshot;    // --world-screenshot: the last frame's world alone, before the UI
    std::string layout;             // --layout: where the last frame drew its controls, texts and sprites
    std::string probe;              // --probe PATH: print where that object is on screen after the last frame
    std::vector<KeyPress> presses;  // --press KEY@FRAME, any number: keys a capture presses as a player would
};

struct ViewerParseResult {
    ViewerOptions options;
    std::string error;
    bool ok() const { return error.empty(); }
};

ViewerParseResult ParseViewerCommandLine(const std::vector<std::string>& arguments);
std::string ViewerUsageText();

// Frames a screenshot waits for when --frames is not given.
inline constexpr int kDefaultScreenshotFrames = 300;

}  // namespace seaside::viewer
