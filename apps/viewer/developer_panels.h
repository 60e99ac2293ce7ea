#pragma once
// DeveloperPanels: the viewer's developer panels (Dear ImGui), opened and closed with F12 or the key
// left of 1 (F1 opens the game's own debug menu): frame times and the time scale, the draw list, the
// camera, the UI controls on screen (each can be pressed from here), the latest sounds and haptics,
// and the active scene's objects. It reads the world; the only things it changes are the time scale
// and the controls it presses.
#include "apps/viewer/frame_times.h"

namespace seaside::viewer {

class DeveloperPanels {
public:
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    void Toggle() { _visible = !_visible; }
    void Draw(const FrameTimes& times, int drawCalls, int playingVoices, bool soundOpen);

private:
    bool _visible = false;
};

}  // namespace seaside::viewer
