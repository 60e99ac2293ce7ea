/*
 * Turns timed stick directions, given as text, into steps and plays them as the touches of one
 * finger in the shared input state. Parsing settles time order and ranges up front, so playback
 * can walk the steps once with an index. BeforeFrame has to run ahead of each frame: it waits
 * until the level has a player, sends the due touches and notes where the player stands. Finish
 * adds the last position, so it belongs before PathText.
 */
#include "apps/seaside/input_script.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "apps/seaside/text_excerpt.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/file_system.h"
#include "engine/time/time.h"
#include "engine/ui/joystick.h"
#include "game/characters/character_controller_direction.h"
#include "game/characters/directional_movement_input_provider.h"

namespace seaside::app {
namespace {

constexpr int kScriptFinger = 0;

// The eof test demands that the whole word was the number: "1.5x" leaves the x unread and is
// refused, as is an empty word.
bool ParseDouble(const std::string& text, double& out) {
    std::istringstream in(text);
    in >> out;
    return in && in.eof() && std::isfinite(out);
}

// The first component of type T in the active scene, depth first.
template <class T>
T* FindInScene() {
    Scene* scene = SceneManager::ActiveScene();
    if (!scene) return nullptr;
    for (GameObject* root : scene->RootObjects())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

Vector2 StickCentre() {
    const Camera* camera = Camera::Main();
    return (camera ? camera->ViewportSize() : Camera::DefaultViewportSize()) * 0.5f;
}

}  // namespace

// Steps are appended to script, and those read before a bad line stay in it, so go by the return
// value.
bool ParseInputScript(const std::string& text, const std::string& name, InputScript& script, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    double last = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Cut before splitting, so a line with nothing but a comment has no words and is skipped,
        // though it has been counted for messages.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        const std::string where = fmt::format("{}:{}: ", name, number);
        InputScriptStep step;
        if (!ParseDouble(w[0], step.time) || step.time < 0) {
            error = where + "expected a time in seconds (0 or more), found " + Excerpt(w[0]);
            return false;
        }
        if (step.time < last) {
            error = where + fmt::format("times must not go back, found {} after {}", step.time, last);
            return false;
        }
        last = step.time;
        double x = 0, y = 0;
        if (w.size() == 2 && w[1] == "release") {
            step.release = true;
        } else if (w.size() == 3 && ParseDouble(w[1], x) && ParseDouble(w[2], y)) {
            if (std::abs(x) > MaxScriptDirection || std::abs(y) > MaxScriptDirection) {
                error = where + fmt::format("a direction needs x and y between -{0:g} and {0:g}, found {1} {2}",
                                            MaxScriptDirection, Excerpt(w[1]), Excerpt(w[2]));
                return false;
            }
            // The range check above comes first because ParseDouble lets 1e300 through, which does
            // not fit a float.
            step.direction = {static_cast<float>(x), static_cast<float>(y)};
        } else {
            error = where + "expected '<seconds> <x> <y>' or '<seconds> release', found " + Excerpt(line);
            return false;
        }
        script.steps.push_back(step);
    }
    return true;
}

bool ReadInputScript(const std::string& path, InputScript& script, std::string& error) {
    std::string text;
    if (const IoStatus status = CurrentFileSystem().ReadAll(path, text); !status) {
        error = "--input-script: cannot read the file '" + path + "' (" + status.error + ")";
        return false;
    }
    return ParseInputScript(text, path, script, error);
}

// Looked up once the level is there, then kept (a scene reload finds them anew).
CharacterControllerDirection* InputScriptPlayer::Player() {
    if (!_player) {
        const auto* provider = FindInScene<DirectionalMovementInputProvider>();
        _player = Ref<CharacterControllerDirection>(provider ? provider->Target() : nullptr);
        _stick = Ref<Joystick>(FindInScene<Joystick>());
    }
    return _player.Get();
}

void InputScriptPlayer::BeforeFrame() {
    if (!Player()) return;  // steps wait for the level: nobody holds the stick before it is there
    // The start position is noted before any step plays; the flag also tells Finish that a player
    // was found.
    if (!_started) {
        _started = true;
        NotePlayer();
    }
    // The touch down of an earlier frame gets its push here, ahead of the steps due now, so a
    // release due in this frame still follows the move.
    if (_pendingMove) {
        _pendingMove = false;
        Push(_pendingPush);
    }
    // A frame begins at the game time reached so far; steps due by then take effect in it.
    const double now = Time::TimeSinceStart();
    bool stepped = false;
    // Summed frame times can end just short of a round value (ten times 0.1 gives
    // 0.9999999999999999); the slack plays a step at 1 then, not a frame late.
    while (_next < _script.steps.size() && _script.steps[_next].time <= now + 1e-9) {
        Apply(_script.steps[_next++]);
        stepped = true;
    }
    if (stepped) NotePlayer();
}

void InputScriptPlayer::Apply(const InputScriptStep& step) {
    InputState& input = Input::State();
    if (step.release) {
        // Drops a push not sent yet; otherwise the next frame would move a finger that is already
        // up.
        _pendingMove = false;
        if (_fingerDown) input.TouchUp(kScriptFinger, StickCentre());
        _fingerDown = false;
    } else if (!_fingerDown) {
        input.TouchDown(kScriptFinger, StickCentre());  // the stick centres on it in its first frame
        _fingerDown = true;
        _pendingMove = true;
        _pendingPush = step.direction;
    } else {
        Push(step.direction);
    }
}

// The offset is the direction times the stick's radius: (0.5, 0) with radius 100 lands 50 right of
// the centre. Without a stick the radius counts as 1.
void InputScriptPlayer::Push(const Vector2& direction) {
    const Joystick* stick = _stick.Get();
    const float radius = stick ? stick->Radius() : 1.0f;
    Input::State().TouchMove(kScriptFinger, StickCentre() + direction * radius);
}

void InputScriptPlayer::Finish() {
    if (_started) NotePlayer();
}

void InputScriptPlayer::NotePlayer() {
    const CharacterControllerDirection* player = _player.Get();
    if (!player) return;
    const Vector3& at = player->GetTransform().Position();
    if (_path.empty() || _path.back() != at) _path.push_back(at);  // standing still adds nothing
}

std::string InputScriptPlayer::PathText() const {
    std::string text;
    // Points that differ by less than the two decimals, or in height alone, are separate entries
    // and can print alike.
    for (const Vector3& p : _path) text += fmt::format("{}({:.2f}, {:.2f})", text.empty() ? "" : " -> ", p.x, p.z);
    return text.empty() ? "none" : text;
}

}  // namespace seaside::app
