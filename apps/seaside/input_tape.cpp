/*
 * Keeps a run's input as text, one line for each event with its frame number, and plays it back.
 * The recorder reads the input state after a frame and the player writes the same events before
 * the frame of that number, so both must count frames alike. WriteInputTape and ParseInputTape
 * mirror each other: a header, the events in frame order and a closing hash over the text before
 * it. The parser also takes a first layout with a shorter header and no closing line.
 */
#include "apps/seaside/input_tape.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "apps/seaside/command_line.h"
#include "apps/seaside/state_hash.h"
#include "apps/seaside/text_excerpt.h"
#include "engine/input/input.h"
#include "engine/io/file_system.h"

namespace seaside::app {
namespace {

constexpr const char* kHeader = "seaside-input-tape 2";
constexpr const char* kFirstLayoutHeader = "seaside-input-tape 1";

// These words are the tape's format: the writer prints them and KindNamed searches them, so
// changing one makes tapes already written unreadable.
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

// A kind left out of this list could be written to a tape but not read back.
std::optional<TapeEvent::Kind> KindNamed(const std::string& name) {
    for (auto kind : {TapeEvent::Kind::TouchDown, TapeEvent::Kind::TouchMove, TapeEvent::Kind::TouchUp,
                      TapeEvent::Kind::KeyDown, TapeEvent::Kind::KeyUp, TapeEvent::Kind::Click})
        if (name == KindName(kind)) return kind;
    return std::nullopt;
}

bool IsKeyEvent(TapeEvent::Kind kind) { return kind == TapeEvent::Kind::KeyDown || kind == TapeEvent::Kind::KeyUp; }

std::optional<Key> KeyNamed(const std::string& name) {
    for (int k = 1; k < kKeyCount; ++k)
        if (name == KeyName(static_cast<Key>(k))) return static_cast<Key>(k);
    return std::nullopt;
}

// Takes the text only when all of it is the number: from_chars stops at the first character that
// does not fit, so "12x" fails on the end pointer. It also reads "inf" and "nan", hence the finite
// check for floating types.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// Sixteen digits exactly, as {:016x} writes them; a hash cut to fifteen would still read as a
// number. A "0x" prefix is not accepted.
bool ParseHash(const std::string& text, std::uint64_t& hash) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
    return ec == std::errc() && ptr == text.data() + text.size() && text.size() == 16;
}

// Parses one "<frame> <kind> ..." line; the message says what was expected.
bool ParseEvent(std::istringstream& words, const std::string& first, TapeEvent& e, std::string& problem) {
    // The caller has taken the first word off the stream and checks afterwards for words left
    // over. Missing words leave their strings empty, which ParseWhole refuses.
    std::string kind, a, b, c;
    if (!ParseWhole(first, e.frame)) {
        problem = "expected a frame number, found " + Excerpt(first);
        return false;
    }
    words >> kind;
    const auto k = KindNamed(kind);
    if (!k) {
        problem = "expected down, move, up, key-down, key-up or click, found " + Excerpt(kind);
        return false;
    }
    e.kind = *k;
    if (IsKeyEvent(e.kind)) {
        words >> a;
        const auto key = KeyNamed(a);
        if (!key) {
            problem = "expected a key name such as Space or F5, found " + Excerpt(a);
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
    words >> a >> b >> c;
    if (!ParseWhole(a, e.finger) || !ParseWhole(b, e.position.x) || !ParseWhole(c, e.position.y)) {
        problem = "expected <finger> <x> <y> after '" + kind + "'";
        return false;
    }
    return true;
}

// The header items, in the order they are written; a tape of the first layout has the first four.
constexpr const char* kHeaderItems[] = {"seed", "frame-time", "frames", "save", "content", "events"};
// Indices below this are the items the first layout knows, so the order of the array matters:
// content (4) and events (5) are refused there.
constexpr std::size_t kFirstLayoutItems = 4;

std::optional<std::size_t> HeaderItemIndex(const std::string& word) {
    for (std::size_t i = 0; i < std::size(kHeaderItems); ++i)
        if (word == kHeaderItems[i]) return i;
    return std::nullopt;
}

bool ParseHeaderItem(const std::string& item, std::istringstream& words, InputTape& tape, std::uint64_t& events,
                     std::string& problem) {
    std::string value;
    words >> value;
    if (item == "seed" && ParseWhole(value, tape.seed)) return true;
    if (item == "frame-time" && ParseWhole(value, tape.frameTime)) {
        if (IsFrameTime(tape.frameTime)) return true;
        problem = "frame-time " + Excerpt(value) + " must be above 0 and at most 1 second";
        return false;
    }
    if (item == "frames" && ParseWhole(value, tape.frames)) {
        if (tape.frames <= static_cast<std::uint64_t>(MaxFrames)) return true;
        problem = fmt::format("frames {} is more than the most frames a run plays ({})", Excerpt(value), MaxFrames);
        return false;
    }
    if (item == "events" && ParseWhole(value, events)) return true;
    if (item == "save" || item == "content") {
        std::optional<std::uint64_t>& hash = item == "save" ? tape.startSave : tape.content;
        // The field stays as it is, which is empty in a tape that ParseInputTape has just reset.
        if (value == "none") return true;
        if (std::uint64_t read = 0; ParseHash(value, read)) {
            hash = read;
            return true;
        }
    }
    problem = "a bad value " + Excerpt(value) + " for " + item;
    return false;
}

// The lines of the text without their line ends (LF or CRLF).
std::vector<std::string_view> Lines(std::string_view text) {
    // The views point into the caller's text, which has to outlive them.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // Steps over the line end as well, without running past a last line that has none. Text
        // that stops with a line end gets no extra empty line.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Rebuilds the text with plain LF ends, so a tape converted to CRLF still gives the hash
// WriteInputTape took.
class EndCheck {
public:
    void Line(std::string_view line) {
        _text.append(line);
        _text.push_back('\n');
    }
    std::uint64_t Hash() const { return HashText(_text); }

private:
    std::string _text;
};

}  // namespace

// Writes the second layout whatever tape.layout says. fmt prints floating values in the shortest
// form that reads back to the same value, so positions and the frame time survive the round trip
// exactly.
std::string WriteInputTape(const InputTape& tape) {
    auto hashOrNone = [](const std::optional<std::uint64_t>& hash) {
        return hash ? fmt::format("{:016x}", *hash) : std::string("none");
    };
    std::string text = fmt::format("{}\nseed {}\nframe-time {}\nframes {}\nsave {}\ncontent {}\nevents {}\n", kHeader,
                                   tape.seed, tape.frameTime, tape.frames, hashOrNone(tape.startSave),
                                   hashOrNone(tape.content), tape.events.size());
    for (const TapeEvent& e : tape.events) {
        if (IsKeyEvent(e.kind))
            text += fmt::format("{} {} {}\n", e.frame, KindName(e.kind), KeyName(e.key));
        else if (e.kind == TapeEvent::Kind::Click)
            text += fmt::format("{} click {} {}\n", e.frame, e.position.x, e.position.y);
        else
            text += fmt::format("{} {} {} {} {}\n", e.frame, KindName(e.kind), e.finger, e.position.x, e.position.y);
    }
    // The hash is taken before the end line is added, so it covers the header and the events but
    // not itself.
    return text + fmt::format("end {:016x}\n", HashText(text));
}

bool ParseInputTape(const std::string& text, const std::string& name, InputTape& tape, std::string& error) {
    tape = InputTape{};
    const std::vector<std::string_view> lines = Lines(text);
    std::size_t number = 0;
    // Reads number by reference, so number must hold the line to blame before a call.
    auto fail = [&](const std::string& problem) {
        error = fmt::format("{}:{}: {}", name, number, problem);
        return false;
    };
    number = 1;
    if (lines.empty() || (lines[0] != kHeader && lines[0] != kFirstLayoutHeader))
        return fail(fmt::format("not an input tape (the first line must be '{}')", kHeader));
    tape.layout = lines[0] == kHeader ? 2 : 1;
    // Every line the recorder writes ends with a line end: a tape that stops without one was cut
    // inside its last line, perhaps inside a number that still reads.
    if (text.back() != '\n') {
        number = lines.size();
        return fail("the tape ends inside this line: it was cut short");
    }
    const std::size_t needed = tape.layout == 2 ? std::size(kHeaderItems) : kFirstLayoutItems;
    std::vector<bool> seen(std::size(kHeaderItems), false);
    auto missingItem = [&]() -> const char* {
        for (std::size_t i = 0; i < needed; ++i)
            if (!seen[i]) return kHeaderItems[i];
        return nullptr;
    };
    EndCheck check;
    check.Line(lines[0]);
    std::uint64_t events = 0;
    bool ended = false;
    for (number = 2; number <= lines.size(); ++number) {
        const std::string line(lines[number - 1]);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) {
            // Blank lines carry nothing but still go into the check, so adding one before 'end'
            // makes the hash differ.
            check.Line(line);
            continue;
        }
        if (ended) return fail("unexpected " + Excerpt(line) + " after the 'end' line");
        std::string problem;
        // Handled ahead of check.Line below, because the hash stands for the lines before this
        // one.
        if (tape.layout == 2 && first == "end") {
            std::string value;
            std::uint64_t hash = 0;
            words >> value;
            if (!ParseHash(value, hash)) return fail("a bad value " + Excerpt(value) + " for end");
            if (hash != check.Hash())
                return fail("the tape was changed after it was recorded (its 'end' check does not match)");
            ended = true;
            continue;
        }
        check.Line(line);
        if (const std::optional<std::size_t> item = HeaderItemIndex(first)) {
            if (*item >= needed) return fail("unexpected " + Excerpt(first) + " in a tape of the first layout");
            if (!ParseHeaderItem(first, words, tape, events, problem)) return fail(problem);
            seen[*item] = true;
            continue;
        }
        // The second layout needs its full header here, since the frame range test below uses
        // tape.frames; in the first layout a missing item is reported after the loop.
        if (const char* missing = missingItem(); tape.layout == 2 && missing)
            return fail(fmt::format("the header has no '{}' line before the first event", missing));
        TapeEvent e;
        if (!ParseEvent(words, first, e, problem)) return fail(problem);
        // Equal frames pass, as one frame can hold several events. The player relies on the order
        // because it stops at the first event not yet due.
        if (!tape.events.empty() && e.frame < tape.events.back().frame)
            return fail("frames must not go back (frame " + first + " after " +
                        std::to_string(tape.events.back().frame) + ")");
        // With 100 frames the last valid number is 99.
        if (tape.layout == 2 && e.frame >= tape.frames)
            return fail(fmt::format("frame {} is past the tape's last frame ({} frames)", first, tape.frames));
        if (std::string rest; words >> rest) return fail("unexpected " + Excerpt(rest) + " at the end of the line");
        tape.events.push_back(e);
    }
    // The loop leaves number one past the end; problems of the whole tape are reported at the last
    // line.
    number = lines.size();
    if (const char* missing = missingItem())
        return fail(fmt::format("the tape ends inside its header (it has no '{}' line): it was cut short", missing));
    if (tape.layout == 1) return true;
    // Tested before the count, so the message for a tape cut between two lines tells how far it
    // got, not merely that the numbers differ.
    if (!ended)
        return fail(fmt::format("the tape ends after {} of its {} events, without its 'end' line: it was cut short",
                                tape.events.size(), events));
    if (tape.events.size() != events)
        return fail(fmt::format("the header says {} events but the tape holds {}", events, tape.events.size()));
    return true;
}

bool ReadInputTape(const std::string& path, InputTape& tape, std::string& error) {
    std::string text;
    if (const IoStatus status = CurrentFileSystem().ReadAll(path, text); !status) {
        error = "--replay: cannot read the file '" + path + "' (" + status.error + ")";
        return false;
    }
    return ParseInputTape(text, path, tape, error);
}

// Must run while the touch phases, clicks and key edges of this frame are still in the state.
// Within a frame the events go down as touches, clicks, then keys, whatever order they came in.
void InputTapeRecorder::AfterFrame(std::uint64_t frame) {
    const InputState& input = Input::State();
    for (const Touch& t : input.Touches()) {
        TapeEvent e{frame, TapeEvent::Kind::TouchDown, t.fingerId, t.position, Key::None};
        // One event per touch, starting as a down and changed to fit the phase; a resting finger
        // gets none.
        switch (t.phase) {
            case TouchPhase::Began: break;
            case TouchPhase::Moved: e.kind = TapeEvent::Kind::TouchMove; break;
            case TouchPhase::Ended: e.kind = TapeEvent::Kind::TouchUp; break;
            case TouchPhase::Stationary: continue;
        }
        _tape.events.push_back(e);
    }
    for (const Vector2& click : input.Clicks()) _tape.events.push_back({frame, TapeEvent::Kind::Click, 0, click, Key::None});
    for (int k = 1; k < kKeyCount; ++k) {
        const Key key = static_cast<Key>(k);
        const bool down = input.GetKeyDown(key), up = input.GetKeyUp(key);
        if (!down && !up) continue;
        // A key pressed and released between two frames shows both; the held state says which came last.
        const bool releasedLast = !input.GetKey(key);
        auto add = [&](TapeEvent::Kind kind) { _tape.events.push_back({frame, kind, 0, {0, 0}, key}); };
        // Released last: the key was up before, so down then up. Still held: it was held before,
        // so up then down. Playback then leaves the key in the same final state.
        if (down && up) {
            add(releasedLast ? TapeEvent::Kind::KeyDown : TapeEvent::Kind::KeyUp);
            add(releasedLast ? TapeEvent::Kind::KeyUp : TapeEvent::Kind::KeyDown);
        } else {
            add(down ? TapeEvent::Kind::KeyDown : TapeEvent::Kind::KeyUp);
        }
    }
}

void InputTapePlayer::BeforeFrame(std::uint64_t frame) {
    InputState& input = Input::State();
    // Events of an earlier frame that were not played yet are caught up here, and _next never goes
    // back, so no event plays twice.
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
