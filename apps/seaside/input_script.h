#pragma once
// Input scripts for headless runs: timed joystick pushes, played through touches on the level's
// on-screen stick as a player's finger would, and the path the player walked, for the summary.
//
// The format, one instruction per line (blank lines and text after '#' are ignored):
//   <seconds> <x> <y>    from that game time on, hold the stick toward (x, y) (x right, y up;
//                        a length above 1 counts as 1)
//   <seconds> release    from that game time on, let go of the stick
// Times are game seconds since the run began, 0 or more, and never go back. x and y are finite and
// at most MaxScriptDirection in size: a larger push steers no differently, and one too large for
// the stick's arithmetic would not steer at all.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/joystick.h"
#include "game/characters/character_controller_direction.h"

namespace seaside::app {

inline constexpr double MaxScriptDirection = 1e6;

struct InputScriptStep {
    double time = 0;
    bool release = false;
    Vector2 direction{0, 0};
};

struct InputScript {
    std::vector<InputScriptStep> steps;
};

// Reads a script; on failure returns false with a message naming the file, the line and what was
// expected.
bool ReadInputScript(const std::string& path, InputScript& script, std::string& error);
bool ParseInputScript(const std::string& text, const std::string& name, InputScript& script, std::string& error);

// Plays a script into the input state and writes down where the player stood (on the ground plane):
// when the level is there, after each frame's due steps, and at the end. Steps due before the level
// is loaded are played in its first frame.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script) : _script(std::move(script)) {}

    // Before each frame: writes the touches of the steps that are due by the frame's game time.
    void BeforeFrame();
    // After the last frame: the player's final place.
    void Finish();
    // "(x, z) -> (x, z) -> ...", two decimals; "none" when no player was found.
    std::string PathText() const;

private:
    CharacterControllerDirection* Player();
    void Apply(const InputScriptStep& step);
    void Push(const Vector2& direction);
    void NotePlayer();

    InputScript _script;
    std::size_t _next = 0;
    bool _fingerDown = false;
    bool _pendingMove = false;  // the stick takes a finger on its first frame, the push comes next
    Vector2 _pendingPush{0, 0};
    bool _started = false;
    std::vector<Vector3> _path;
    Ref<CharacterControllerDirection> _player;
    Ref<Joystick> _stick;
};

}  // namespace seaside::app
