#include "apps/viewer/gallery.h"

#include "engine/input/input.h"
#include "engine/input/input_state.h"

namespace seaside::viewer {
namespace {

constexpr const char* kNames[] = {"start", "fishing", "upgrade_menu", "shop", "debug_menu", "finished"};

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
        case 3: return !state.Driving() && state.CustomersWaiting() >= 2 && state.QuestIndex() * 2 >= state.QuestCount();
        case 4: return _debugMenuOpen;
        default: return state.ChainFinished();
    }
}

std::string Gallery::AfterFrame(const GameStateView& state) {
    ++_frame;
    if (Done() || !state.IsBound()) return {};
    if (_taken[3] && !_debugMenuOpen && !_taken[4]) _debugMenuOpen = _debugKeyDown = true;
    for (int shot = 0; shot < kShotCount; ++shot) {
        if (_taken[shot]) continue;
        if (!Holds(shot, state)) {
            _heldSince[shot] = -1;
            continue;
        }
        if (_heldSince[shot] < 0) _heldSince[shot] = _frame;
        if (_frame - _heldSince[shot] < (shot == 2 ? 8 : kSettleFrames)) continue;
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
