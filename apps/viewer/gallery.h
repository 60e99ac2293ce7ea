#pragma once
// Gallery: the fixed set of screenshots that show the level, taken while the autopilot plays it
// from a new game at a fixed step, so every run takes the same pictures: the start, fishing on the
// boat, the upgrade menu, the shop busy with customers, the debug menu over the shop, the
// finished level, a quest waiting for its claim and a camera show of a newly revealed place; the shop's picture asks the view to show where the customers are too. Before each frame it may press a key (the debug menu's F1); after each frame it
// says whether that frame is one to keep.
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "game/state_view/game_state_view.h"

namespace seaside::viewer {

class Gallery {
public:
    explicit Gallery(std::string directory) : _directory(std::move(directory)) {}

    void BeforeFrame();
    // After a frame, from the game's state: the file to write this frame to, or empty.
    std::string AfterFrame(const GameStateView& state, const DrawList& drawn);
    bool Done() const { return _next >= kShotCount; }
    // What the view should also show while a picture's moment lasts (the customers, for the
    // shop's picture), or nothing.
    const std::vector<Vector3>& Subjects() const { return _subjects; }
    // Frames a picture waits for once its moment has come (menus slide in, the level settles).
    static constexpr long kSettleFrames = 30;
    // The pictures not taken, for the message when the run ended before them.
    std::vector<std::string> Missing() const;

private:
    static constexpr int kShotCount = 8;
    bool Holds(int shot, const GameStateView& state) const;

    std::string _directory;
    int _next = 0;  // how many are taken
    bool _taken[kShotCount] = {};
    long _heldSince[kShotCount] = {-1, -1, -1, -1, -1, -1, -1, -1};  // the frame each one's moment began
    long _frame = 0;
    bool _debugKeyDown = false;
    bool _debugKeyUp = false;
    bool _debugMenuOpen = false;
    std::vector<Vector3> _subjects;
};

}  // namespace seaside::viewer
