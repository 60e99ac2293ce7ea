#pragma once
// The viewer's run: opens the window (SDL2, OpenGL 3.3 core, Dear ImGui), starts the level, then each
// frame reads the window's input into the game's input state, steps the game by the wall clock (the
// engine splits it into fixed physics steps), and draws the frame's draw list: the world, the UI and
// the developer panels. Closing the window pauses the game (it saves) and ends the run. Returns the
// process exit code.
#include <iosfwd>

#include "apps/viewer/viewer_options.h"

namespace seaside::viewer {

int RunViewer(const ViewerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace seaside::viewer
