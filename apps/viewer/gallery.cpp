#include "apps/viewer/gallery.h"

#include "engine/input/input.h"
#include "engine/input/input_state.h"

namespace seaside::viewer {
namespace {

constexpr const char* kNames[] = {"start", "fishing", "upgrade_menu", "shop", "debug_menu", "finished"};

bool ShopBusy(const GameStateView& state) {
    return !state.Driving() && state.HasCashDesk() && state.CustomersWaiting() >= 2 &&
           state.QuestIndex() * 2 >= state.QuestCount();
}

bool NearFlat(const Vector3& a, const Vector3& b, float metres) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz <= metres * metres;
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
        case 3: return ShopBusy(state) && NearFlat(state.PlayerPosition(), state.CashDeskPoint(), 7);
        case 4: return _debugMenuOpen;
        default: return state.ChainFinished();
    }
}

std::string Gallery::AfterFrame(const GameStateView& state) {
    ++_frame;
    _subject.reset();
    if (Done() || !state.IsBound()) return {};
    if (!_taken[3] && ShopBusy(state)) {  // the queue at the cash desk, in the shop's picture
        const Vector2 queue = state.CashDeskQueueCentre();
        _subject = Vector3(queue.x, 0, queue.y);
    }
    if (_taken[3] && !_debugMenuOpen && !_taken[4]) _debugMenuOpen = _debugKeyDown = true;
    for (int shot = 0; shot < kShotCount; ++shot) {
        if (_taken[shot]) continue;
        if (!Holds(shot, state)) {
            _heldSince[shot] = -1;
            continue;
        }
        if (_heldSince[shot] < 0) _heldSince[shot] = _frame;
        // The upgrade menu is caught before the autopilot leaves; the debug menu's frame rate shows
        // after its first half second of counting.
        // The shop waits for the view to ease back far enough to show the queue.
        const long settle = shot == 2 ? 8 : shot == 3 || shot == 4 ? 2 * kSettleFrames : kSettleFrames;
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
