/*
 * Records a run's input by frame, stores it as text and plays it back into the input state. The
 * recorder turns the touches, clicks and keys seen after a frame into events, WriteInputTape lays
 * them out below a short header, and ParseInputTape reads them back, refusing frames that go back.
 * The player depends on that order, because it moves one index forward through the events. The
 * order of events within a frame is kept along the whole path.
 */
#include "apps/seaside/input_tape.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/input/input.h"

namespace seaside::app {
namespace {

// Written as the first line and compared as a whole on reading, so a changed text makes tapes
// already written unreadable.
constexpr const char* kHeader = "seaside-input-tape 1";

// The one source of the words in the text: writing uses it directly, and KindNamed searches
// through it when reading.
const char* KindName(TapeEvent::Kind kind) {
    switch (kind) {
        case TapeEvent::Kind::TouchDown: return "down";
        case TapeEvent::Kind::TouchMove: return "move";
        case TapeEvent::Kind::TouchUp: return "up";
        case TapeEvent::Kind::KeyDown: return "key-down";
        case TapeEvent::Kind::KeyUp: return "key-up";
        case TapeEvent::Kind::Click: return "click";
    }
    return "?";
}

// A new kind has to join this list as well as the switch in KindName, or tapes that contain it can
// be written but not read.
std::optional<TapeEvent::Kind> KindNamed(const std::string& name) {
    for (auto kind : {TapeEvent::Kind::TouchDown, TapeEvent::Kind::TouchMove, TapeEvent::Kind::TouchUp,
                      TapeEvent::Kind::KeyDown, TapeEvent::Kind::KeyUp, TapeEvent::Kind::Click})
        if (name == KindName(kind)) return kind;
    return std::nullopt;
}

bool IsKeyEvent(TapeEvent::Kind kind) { return kind == TapeEvent::Kind::KeyDown || kind == TapeEvent::Kind::KeyUp; }

// Compares against KeyName, which also supplies the written word. The search starts at 1, as the
// recorder's key loop does.
std::optional<Key> KeyNamed(const std::string& name) {
    for (int k = 1; k < kKeyCount; ++k)
        if (name == KeyName(static_cast<Key>(k))) return static_cast<Key>(k);
    return std::nullopt;
}

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    // The number must fill the text exactly: "12" passes, "12x" stops at the "x" and fails, and so
    // does a value too large for the type. An unsigned type takes no minus sign, and the locale
    // plays no part.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

// Parses one "<frame> <kind> ..." line; the message says what was expected.
bool ParseEvent(std::istringstream& words, const std::string& first, TapeEvent& e, std::string& problem) {
    // A word missing from the line leaves its string empty, which ParseWhole refuses, so short
    // lines need no check of their own. Surplus words stay in the stream for ParseInputTape to
    // find.
    std::string kind, a, b, c;
    if (!ParseWhole(first, e.frame)) {
        problem = "expected a frame number, found '" + first + "'";
        return false;
    }
    words >> kind;
    const auto k = KindNamed(kind);
    if (!k) {
        problem = "expected down, move, up, key-down, key-up or click, found '" + kind + "'";
        return false;
    }
    e.kind = *k;
    if (IsKeyEvent(e.kind)) {
        words >> a;
        const auto key = KeyNamed(a);
        if (!key) {
            problem = "expected a key name such as Space or F5, found '" + a + "'";
            return false;
        }
        e.key = *key;
        return true;
    }
    if (e.kind == TapeEvent::Kind::Click) {
        words >> a >> b;
        if (!ParseWhole(a, e.position.x) || !ParseWhole(b, e.position.y)) {
            problem = "expected <x> <y> after 'click'";
            return false;
        }
        return true;
    }
    // For "12 down 0 540 960" the frame is 12, the finger 0 and the position (540, 960).
    words >> a >> b >> c;
    if (!ParseWhole(a, e.finger) || !ParseWhole(b, e.position.x) || !ParseWhole(c, e.position.y)) {
        problem = "expected <finger> <x> <y> after '" + kind + "'";
        return false;
    }
    return true;
}

// An item whose value does not parse falls through the tests below to the common message at the
// end.
bool ParseHeaderItem(const std::string& item, std::istringstream& words, InputTape& tape, std::string& problem) {
    std::string value;
    words >> value;
    if (item == "seed" && ParseWhole(value, tape.seed)) return true;
    // Both bounds also keep out a value that is not a number, since its comparisons are false.
    if (item == "frame-time" && ParseWhole(value, tape.frameTime) && tape.frameTime > 0 && tape.frameTime <= 1) return true;
    if (item == "frames" && ParseWhole(value, tape.frames)) return true;
    if (item == "save") {
        // Leaves startSave untouched; it is empty in the fresh tape that ParseInputTape starts
        // from.
        if (value == "none") return true;
        std::uint64_t hash = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), hash, 16);
        // Exactly 16 hex digits, as WriteInputTape pads them: the hash ab is stored as
        // 00000000000000ab, and a shortened one is refused.
        if (ec == std::errc() && ptr == value.data() + value.size() && value.size() == 16) {
            tape.startSave = hash;
            return true;
        }
    }
    problem = "a bad value '" + value + "' for " + item;
    return false;
}

}  // namespace

std::string WriteInputTape(const InputTape& tape) {
    // The plain {} writes a floating-point value in the shortest form that reads back as the same
    // value, so the frame time and the positions survive the trip through text unchanged.
    std::string text = fmt::format("{}\nseed {}\nframe-time {}\nframes {}\nsave {}\n", kHeader, tape.seed,
                                   tape.frameTime, tape.frames,
                                   tape.startSave ? fmt::format("{:016x}", *tape.startSave) : "none");
    for (const TapeEvent& e : tape.events) {
        if (IsKeyEvent(e.kind))
            text += fmt::format("{} {} {}\n", e.frame, KindName(e.kind), KeyName(e.key));
        else if (e.kind == TapeEvent::Kind::Click)
            text += fmt::format("{} click {} {}\n", e.frame, e.position.x, e.position.y);
        else
            text += fmt::format("{} {} {} {} {}\n", e.frame, KindName(e.kind), e.finger, e.position.x, e.position.y);
    }
    return text;
}

bool ParseInputTape(const std::string& text, const std::string& name, InputTape& tape, std::string& error) {
    // Starts afresh, whatever the caller passed in. After a failure the tape holds what was read
    // up to that point.
    tape = InputTape{};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Takes the line count by reference, so a message names the line being read when it is called.
    auto fail = [&](const std::string& problem) {
        error = fmt::format("{}:{}: {}", name, number, problem);
        return false;
    };
    if (!std::getline(lines, line) || (++number, line != kHeader))
        return fail(fmt::format("not an input tape (the first line must be '{}')", kHeader));
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        std::string problem;
        // Recognised by the first word wherever the line stands. Event lines cannot be mistaken
        // for these, as they begin with a number.
        if (first == "seed" || first == "frame-time" || first == "frames" || first == "save") {
            if (!ParseHeaderItem(first, words, tape, problem)) return fail(problem);
            continue;
        }
        TapeEvent e;
        if (!ParseEvent(words, first, e, problem)) return fail(problem);
        // Several events may share a frame, so only a smaller number is refused.
        if (!tape.events.empty() && e.frame < tape.events.back().frame)
            return fail("frames must not go back (frame " + first + " after " +
                        std::to_string(tape.events.back().frame) + ")");
        // ParseEvent has taken its own words by now, so whatever is left is too much: "12 key-down
        // Space x" stops at "x".
        if (std::string rest; words >> rest) return fail("unexpected '" + rest + "' at the end of the line");
        tape.events.push_back(e);
    }
    return true;
}

// The path doubles as the name in the parser's messages, which then read as path, line and
// problem.
bool ReadInputTape(const std::string& path, InputTape& tape, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "--replay: cannot read the file '" + path + "'";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseInputTape(text.str(), path, tape, error);
}

void InputTapeRecorder::AfterFrame(std::uint64_t frame) {
    const InputState& input = Input::State();
    for (const Touch& t : input.Touches()) {
        // Starts out as a touch down, which is why the Began case changes nothing.
        TapeEvent e{frame, TapeEvent::Kind::TouchDown, t.fingerId, t.position, Key::None};
        switch (t.phase) {
            case TouchPhase::Began: break;
            case TouchPhase::Moved: e.kind = TapeEvent::Kind::TouchMove; break;
            case TouchPhase::Ended: e.kind = TapeEvent::Kind::TouchUp; break;
            // Continues the loop over the touches, not the switch: a finger held still adds no
            // event.
            case TouchPhase::Stationary: continue;
        }
        _tape.events.push_back(e);
    }
    // Finger 0 and Key::None only fill the fields here; WriteInputTape leaves them out for a
    // click.
    for (const Vector2& click : input.Clicks()) _tape.events.push_back({frame, TapeEvent::Kind::Click, 0, click, Key::None});
    for (int k = 1; k < kKeyCount; ++k) {
        const Key key = static_cast<Key>(k);
        const bool down = input.GetKeyDown(key), up = input.GetKeyUp(key);
        if (!down && !up) continue;
        // A key pressed and released between two frames shows both; the held state says which came last.
        const bool releasedLast = !input.GetKey(key);
        auto add = [&](TapeEvent::Kind kind) { _tape.events.push_back({frame, kind, 0, {0, 0}, key}); };
        // A quick tap ends with the key up and gives key-down, then key-up. A held key let go and
        // pressed again ends with the key down and gives key-up, then key-down. In the wrong order
        // a replay would end with the other held state.
        if (down && up) {
            add(releasedLast ? TapeEvent::Kind::KeyDown : TapeEvent::Kind::KeyUp);
            add(releasedLast ? TapeEvent::Kind::KeyUp : TapeEvent::Kind::KeyDown);
        } else {
            add(down ? TapeEvent::Kind::KeyDown : TapeEvent::Kind::KeyUp);
        }
    }
}

// Call it with rising frame numbers, as _next only moves forward. With events in frames 3, 3 and
// 7, the call for frame 3 plays two, those for 4 to 6 play none, and the one for 7 plays the last.
void InputTapePlayer::BeforeFrame(std::uint64_t frame) {
    InputState& input = Input::State();
    for (; _next < _tape.events.size() && _tape.events[_next].frame <= frame; ++_next) {
        const TapeEvent& e = _tape.events[_next];
        switch (e.kind) {
            case TapeEvent::Kind::TouchDown: input.TouchDown(e.finger, e.position); break;
            case TapeEvent::Kind::TouchMove: input.TouchMove(e.finger, e.position); break;
            case TapeEvent::Kind::TouchUp: input.TouchUp(e.finger, e.position); break;
            case TapeEvent::Kind::KeyDown: input.KeyDown(e.key); break;
            case TapeEvent::Kind::KeyUp: input.KeyUp(e.key); break;
            case TapeEvent::Kind::Click: input.Click(e.position); break;
        }
    }
}

}  // namespace seaside::app
