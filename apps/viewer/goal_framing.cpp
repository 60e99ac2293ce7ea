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

View GoalFraming::Frame(const View& camera, float seconds, const std::vector<Vector3>* subjects) {
    if (!_state.IsBound()) _state.Bind();
    float wanted = 0;
    if (_state.IsBound()) {
        _state.Refresh();
        const Vector3 player = _state.Driving() ? _state.BoatPosition() : _state.PlayerPosition();
        const std::optional<Vector3>& goal = _state.CurrentQuest().target;
        const bool others = subjects && !subjects->empty();
        if (goal || others) {
            while (wanted < kLongestBackOff) {
                const View view = BackedOff(camera, wanted);
                const bool all = !others || std::all_of(subjects->begin(), subjects->end(),
                                                        [&](const Vector3& p) { return InSafeArea(view, p); });
                if ((!goal || InSafeArea(view, *goal)) && all && InSafeArea(view, player)) break;
                wanted += kStep;
            }
            // Too far: the ground stripe and pointer show the way to a goal; subjects get what fits.
            if (wanted >= kLongestBackOff) wanted = others ? kLongestBackOff : 0;
        }
    }
    _backOff += (wanted - _backOff) * (1 - std::exp(-kEaseRate * std::max(seconds, 0.0f)));
    return BackedOff(camera, _backOff);
}

}  // namespace seaside::viewer
