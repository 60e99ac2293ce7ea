#pragma once
// Input tapes: what a run's player did, frame by frame, so that the run can be played again and
// end in the same state. The recorder reads the input state each frame saw (whoever wrote it: an
// input script, the autopilot, a viewer) and writes down the driver writes that reproduce it; the
// player makes those writes again before the same frames.
//
// The file is text, one item per line (LF or CRLF line ends):
//   seaside-input-tape 2
//   seed <n>                     the shared generator's seed of the recorded run
//   frame-time <seconds>         seconds per frame (above 0, at most 1)
//   frames <n>                   how many frames the recorded run played (at most MaxFrames)
//   save <hash>|none             the save the run began from (16 hex digits), or none
//   content <hash>|none          the content folder the run was recorded on (16 hex digits)
//   events <n>                   how many event lines follow
//   <frame> down <finger> <x> <y>
//   <frame> move <finger> <x> <y>
//   <frame> up <finger> <x> <y>
//   <frame> key-down <Key>
//   <frame> key-up <Key>
//   <frame> click <x> <y>        a pointer click on a UI control
//   end <hash>                   of the lines above it (each ended by LF): a tape cut short or
//                                changed by hand is refused
// Frames count from 0, the first frame of the run, and stay below `frames`; numbers are written
// so that they read back exactly. A tape of the first layout ("seaside-input-tape 1") has neither
// content, events nor end: it is read without those checks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace seaside::app {

struct TapeEvent {
    enum class Kind : std::uint8_t { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Click };
    std::uint64_t frame = 0;
    Kind kind = Kind::TouchDown;
    int finger = 0;
    Vector2 position{0, 0};
    Key key = Key::None;
};

struct InputTape {
    std::uint64_t seed = 0;
    float frameTime = 1.0f / 60.0f;
    std::uint64_t frames = 0;
    std::optional<std::uint64_t> startSave;  // hash of the save file the run began from
    std::vector<TapeEvent> events;           // in frame order, then in the order they were written
    std::optional<std::uint64_t> content;    // hash of the content folder (ContentHash); none: unknown
    int layout = 2;                          // the layout it was read from: 1 has no content hash
};

std::string WriteInputTape(const InputTape& tape);
// On failure returns false with a message naming the file, the line and what was expected.
bool ParseInputTape(const std::string& text, const std::string& name, InputTape& tape, std::string& error);
bool ReadInputTape(const std::string& path, InputTape& tape, std::string& error);

// Writes down the frame the input state has just shown (call after each frame).
class InputTapeRecorder {
public:
    explicit InputTapeRecorder(InputTape& tape) : _tape(tape) {}
    void AfterFrame(std::uint64_t frame);

private:
    InputTape& _tape;
};

// Makes the recorded writes of each frame before it runs.
class InputTapePlayer {
public:
    explicit InputTapePlayer(const InputTape& tape) : _tape(tape) {}
    void BeforeFrame(std::uint64_t frame);

private:
    const InputTape& _tape;
    std::size_t _next = 0;
};

}  // namespace seaside::app
