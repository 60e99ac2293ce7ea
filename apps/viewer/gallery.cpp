#include "apps/viewer/gallery.h"

#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/input/input_state.h"

namespace seaside::viewer {
namespace {

constexpr const char* kNames[] = {"start", "fishing", "upgrade_menu", "shop", "debug_menu", "finished", "claim", "camera_show"};

bool ShopBusy(const GameStateView& state) {
    return !state.Driving() && state.HasCashDesk() && state.CustomersWaiting() >= 2 &&
           state.QuestIndex() * 2 >= state.QuestCount();
}

// The customers near the player, on the ground (their material says what they are, as it does for
// their models).
void CustomersNear(const DrawList& list, const Vector3& player, float metres, std::vector<Vector3>& near) {
    near.clear();
    for (const DrawShape& shape : list.Shapes()) {
        if (!shape.material || shape.material->ContentPath().find("customer_material") == std::string::npos) continue;
        const Vector3 at(shape.position.x, 0, shape.position.z);
        if (glm::length(at - Vector3(player.x, 0, player.z)) <= metres) near.push_back(at);
    }
}

}  // namespace

void Gallery::BeforeFrame() {
    // The debug menu opens on F1 as a player would open it: down one frame, up the next.
    if (_debugKeyDown) {
        Input::State().KeyDown(Key::F1);
        _debugKeyDown = false;
        _debugKeyUp = true;
    } else if (_debugKeyUp) {
        Input::State().KeyUp(Key::F1);
        _debugKeyUp = false;
    }
}

// Each picture is taken the first time its moment has lasted kSettleFrames; the debug menu opens
// over the busy shop once that picture is taken, and closes after its own.
bool Gallery::Holds(int shot, const GameStateView& state) const {
    switch (shot) {
        case 0: return true;
        case 1: return state.Driving() && !state.BoatAtStop() && state.BoatCatch() >= 3;
        case 2: return state.AtUpgradePlace();
        case 3: return ShopBusy(state) && _subjects.size() >= 3;
        case 4: return _debugMenuOpen;
        case 5: return state.ChainFinished();
        // A quest met and waiting for its claim: the panel's claim button and hint show.
        case 6: return !state.ChainFinished() && state.CurrentQuest().completed && !state.AtUpgradePlace();
        default: return state.CameraShowing();
    }
}

std::string Gallery::AfterFrame(const GameStateView& state, const DrawList& drawn) {
    ++_frame;
    _subjects.clear();
    if (Done() || !state.IsBound()) return {};
    // The shop's picture: the player among customers, all of them in view.
    if (!_taken[3] && ShopBusy(state)) CustomersNear(drawn, state.PlayerPosition(), 10, _subjects);
    if (_taken[3] && !_debugMenuOpen && !_taken[4]) _debugMenuOpen = _debugKeyDown = true;
    for (int shot = 0; shot < kShotCount; ++shot) {
        if (_taken[shot]) continue;
        if (!Holds(shot, state)) {
            _heldSince[shot] = -1;
            continue;
        }
        if (_heldSince[shot] < 0) _heldSince[shot] = _frame;
        // The upgrade menu and the claim button are caught before the autopilot moves on; the debug
        // menu's frame rate shows after its first half second of counting.
        const long settle = shot == 2 || shot == 6 ? 8 : shot == 4 ? 2 * kSettleFrames : kSettleFrames;
        if (_frame - _heldSince[shot] < settle) continue;
        _taken[shot] = true;
        ++_next;
        if (shot == 4) {
            _debugMenuOpen = false;
            _debugKeyDown = true;  // closes it again
        }
        return _directory + "/" + kNames[shot] + ".png";
    }
    return {};
}

std::vector<std::string> Gallery::Missing() const {
    std::vector<std::string> missing;
    for (int i = 0; i < kShotCount; ++i)
        if (!_taken[i]) missing.emplace_back(kNames[i]);
    return missing;
}

}  // namespace seaside::viewer
