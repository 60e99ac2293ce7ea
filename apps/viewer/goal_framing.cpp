#include "apps/viewer/goal_framing.h"

#include <algorithm>
#include <cmath>

namespace seaside::viewer {
namespace {

constexpr float kLongestBackOff = 30;  // metres: a goal farther than this is left to its pointer
constexpr float kStep = 1;
constexpr float kEaseRate = 2.5f;  // per second

View BackedOff(const View& view, float metres) {
    View moved = view;
    moved.position -= view.rotation * Vector3(0, 0, 1) * metres;
    return moved;
}

}  // namespace

bool GoalFraming::InSafeArea(const View& view, const Vector3& point) {
    const glm::vec4 clip = view.ViewProjection() * glm::vec4(point, 1);
    if (clip.w <= 0) return false;
    const float x = clip.x / clip.w, y = clip.y / clip.w;
    // The top quarter holds the HUD and the quest panel; the bottom edge the stick.
    return std::fabs(x) < 0.8f && y > -0.8f && y < 0.5f;
}

View GoalFraming::Frame(const View& camera, float seconds, const std::optional<Vector3>& subject) {
    if (!_state.IsBound()) _state.Bind();
    float wanted = 0;
    if (_state.IsBound()) {
        _state.Refresh();
        const Vector3 player = _state.Driving() ? _state.BoatPosition() : _state.PlayerPosition();
        const std::optional<Vector3>& goal = _state.CurrentQuest().target;
        if (goal || subject) {
            while (wanted < kLongestBackOff) {
                const View view = BackedOff(camera, wanted);
                if ((!goal || InSafeArea(view, *goal)) && (!subject || InSafeArea(view, *subject)) &&
                    InSafeArea(view, player))
                    break;
                wanted += kStep;
            }
            if (wanted >= kLongestBackOff) wanted = 0;  // too far: the ground stripe and pointer show the way
        }
    }
    _backOff += (wanted - _backOff) * (1 - std::exp(-kEaseRate * std::max(seconds, 0.0f)));
    return BackedOff(camera, _backOff);
}

}  // namespace seaside::viewer
