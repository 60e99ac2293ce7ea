#pragma once
// InputState: what the player does, as the game sees it during one frame. Whoever drives the game
// (a test, the headless runner's autopilot, the viewer) writes touches and keys between frames;
// the engine turns what was written into this frame's state at the start of the frame (the Input
// slot), and the game only reads during the frame. Writes made during a frame count for the next.
//
// Positions are screen pixels of the viewport, origin at the bottom-left corner, y up.
#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace seaside {

enum class TouchPhase : std::uint8_t {
    Began,       // first frame of the touch
    Moved,       // moved since the previous frame
    Stationary,  // down and unmoved since the previous frame
    Ended        // lifted: its last frame
};

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};  // since the previous frame (zero in its first frame)
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    // --- written by the driver, between frames ---
    // A finger touches the screen. A finger that is already down just moves.
    void TouchDown(int fingerId, const Vector2& position);
    void TouchMove(int fingerId, const Vector2& position);  // unknown fingers are ignored
    // The finger lifts. A touch that began and lifted between two frames is still seen: it begins
    // in the next frame and ends in the one after.
    void TouchUp(int fingerId, const Vector2& position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // A pointer click (press and release in one place) on the screen: in the next frame it presses
    // the UI control drawn topmost there, if any. Clicks go through the input state so that a run's
    // input tape holds them like touches and keys.
    void Click(const Vector2& position);

    // --- the engine, at the start of a frame ---
    void BeginFrame();
    void Clear();  // nothing down, nothing pending (a fresh world)

    // --- read by the game during the frame ---
    // Touches in the order their fingers came down. An index outside 0 … count − 1 is logged and
    // reads as a touch that ended at the origin.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return _touches; }
    bool GetKey(Key key) const;      // held during this frame
    bool GetKeyDown(Key key) const;  // went down since the previous frame
    bool GetKeyUp(Key key) const;    // went up since the previous frame
    const std::vector<Vector2>& Clicks() const { return _clicks; }  // written since the previous frame

private:
    struct Finger {
        int id;
        Vector2 position;       // as last written
        Vector2 seenPosition;   // as the last frame saw it
        bool seen = false;      // has had its Began frame
        bool lifted = false;    // written as up; a finger of the same id may come down anew
        bool endShown = false;  // has had its Ended frame
    };
    Finger* FindFinger(int fingerId);
    static bool Valid(Key key) { return key > Key::None && key < Key::Count; }

    std::vector<Finger> _fingers;  // in the order they came down
    std::vector<Touch> _touches;
    std::vector<Vector2> _pendingClicks, _clicks;
    std::bitset<kKeyCount> _held, _pressedPending, _releasedPending;
    std::bitset<kKeyCount> _frameHeld, _framePressed, _frameReleased;
};

}  // namespace seaside
