/*
 * Turns touches, keys and clicks written at any time into a state that changes only in BeginFrame.
 * Writers touch the finger list, the held keys and the pending sets; BeginFrame publishes them as
 * the frame's copies and empties the pending ones, and the getters read those copies. A finger
 * stays listed until a frame has shown its end.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace seaside {

InputState::Finger* InputState::FindFinger(int fingerId) {
    // Lifted fingers are passed over, so an id that comes down again before its old touch has
    // ended gets a second entry.
    for (Finger& f : _fingers)
        if (f.id == fingerId && !f.lifted) return &f;
    return nullptr;
}

void InputState::TouchDown(int fingerId, const Vector2& position) {
    if (Finger* f = FindFinger(fingerId)) {
        f->position = position;
        return;
    }
    _fingers.push_back({fingerId, position, position});
}

void InputState::TouchMove(int fingerId, const Vector2& position) {
    if (Finger* f = FindFinger(fingerId)) f->position = position;
}

void InputState::TouchUp(int fingerId, const Vector2& position) {
    if (Finger* f = FindFinger(fingerId)) {
        f->position = position;
        f->lifted = true;
    }
}

void InputState::KeyDown(Key key) {
    if (!Valid(key)) return;
    const auto k = static_cast<std::size_t>(key);
    // Only a change from up to down counts as a press, so repeated KeyDown calls for a held key
    // add nothing.
    if (!_held[k]) _pressedPending[k] = true;
    _held[k] = true;
}

void InputState::KeyUp(Key key) {
    if (!Valid(key)) return;
    const auto k = static_cast<std::size_t>(key);
    // A key pressed and released between two frames reports both down and up in the next one,
    // though it is not held.
    if (_held[k]) _releasedPending[k] = true;
    _held[k] = false;
}

void InputState::Click(const Vector2& position) { _pendingClicks.push_back(position); }

void InputState::BeginFrame() {
    // Touches that showed their end last frame are gone; the rest report what happened since.
    std::erase_if(_fingers, [](const Finger& f) { return f.endShown; });
    _touches.clear();
    for (Finger& f : _fingers) {
        // The delta spans all writes since the last frame: moves from x 10 to 18 and then 25 give
        // 15.
        Touch touch{f.id, f.position, f.position - f.seenPosition, TouchPhase::Stationary};
        if (!f.seen) {  // even when it lifted already: it begins now and ends next frame
            touch.phase = TouchPhase::Began;
            touch.deltaPosition = {0, 0};
            f.seen = true;
        } else if (f.lifted) {
            touch.phase = TouchPhase::Ended;
            f.endShown = true;
        } else if (f.position != f.seenPosition) {
            touch.phase = TouchPhase::Moved;
        }
        f.seenPosition = f.position;
        _touches.push_back(touch);
    }
    _frameHeld = _held;
    _framePressed = _pressedPending;
    _frameReleased = _releasedPending;
    _pressedPending.reset();
    _releasedPending.reset();
    _clicks.swap(_pendingClicks);  // both keep their storage: no allocation per frame
    _pendingClicks.clear();
}

const Touch& InputState::GetTouch(int index) const {
    if (index >= 0 && index < TouchCount()) return _touches[static_cast<std::size_t>(index)];
    // It is static because the function returns a reference.
    static const Touch none{0, {0, 0}, {0, 0}, TouchPhase::Ended};
    Log::Error("There is no touch " + std::to_string(index) + "; " + std::to_string(TouchCount()) +
               " touches are down");
    return none;
}

void InputState::Clear() { *this = InputState(); }

bool InputState::GetKey(Key key) const { return Valid(key) && _frameHeld[static_cast<std::size_t>(key)]; }
bool InputState::GetKeyDown(Key key) const { return Valid(key) && _framePressed[static_cast<std::size_t>(key)]; }
bool InputState::GetKeyUp(Key key) const { return Valid(key) && _frameReleased[static_cast<std::size_t>(key)]; }

}  // namespace seaside
