#pragma once
// GoalFraming: keeps the player and the current quest's goal in the picture. The game's camera
// follows the player closely; when the goal's pointer marks a place outside the picture (or behind
// the HUD), the view backs off along its own line of sight until both fit, and comes back in once
// they do. Only the view's position changes, never its direction, so the stick still pushes the
// way the player sees, and the change eases in and out instead of jumping.
#include <vector>

#include "apps/viewer/world_renderer.h"
#include "game/state_view/game_state_view.h"

namespace seaside::viewer {

class GoalFraming {
public:
    // The view to draw this frame, from the game camera's view and the frame's wall time;
    // `subjects`, when given, are kept in the picture as the goal is.
    View Frame(const View& camera, float seconds, const std::vector<Vector3>* subjects = nullptr);
    float BackOff() const { return _backOff; }

    // Whether a point is inside the picture's safe area (clear of the HUD at the top and the
    // screen's edges), seen from `view`.
    static bool InSafeArea(const View& view, const Vector3& point);

private:
    GameStateView _state;
    float _backOff = 0;  // metres the view has backed off
};

}  // namespace seaside::viewer
