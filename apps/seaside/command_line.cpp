/*
 * Turns the program's arguments into an Options value or a single usage error, and holds the help
 * text beside it. ParseCommandLine walks the list once from left to right; a branch that needs a
 * value gets it through one shared lambda, whether it was written `--name value` or
 * `--name=value`, and the strict number parsers above judge it. The first bad argument ends the
 * parse with the error set. Combinations of options are checked only after the loop, because
 * options may come in any order.
 */
#include "apps/seaside/command_line.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "apps/seaside/text_excerpt.h"

namespace seaside::app {
namespace {

// The whole text must be the number: from_chars skips no blanks and takes no plus sign, and
// stopping early leaves `ptr` short of the end, so "12x" fails. A value too large for T fails
// through `ec`, and "-1" fails when T is unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// stof throws when no number is found or it is out of float's range, and the catch turns both into
// false. It also accepts "inf" and "nan", which isfinite refuses, and it stops at the first odd
// character, so "1.5s" fails on the length. `out` may already be overwritten when the result is
// false.
bool ParseSeconds(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace

// Counting in 64 bits lets 3000000000 reach the second message, which names the limit; in an int
// it would only be called not a whole number. `frames` is written on success alone.
bool ParseFrameCount(const std::string& text, int& frames, std::string& error) {
    std::uint64_t count = 0;
    if (!ParseNumber(text, count)) {
        error = "--frames needs a whole number of frames (0 or more), not " + Excerpt(text);
        return false;
    }
    if (count > static_cast<std::uint64_t>(MaxFrames)) {
        error = "--frames " + Excerpt(text) + " is more than the most frames a run plays (" +
                std::to_string(MaxFrames) + ")";
        return false;
    }
    frames = static_cast<int>(count);
    return true;
}

// The upper bound is included and zero is not: 1 passes, 0 and 1.01 do not.
bool IsFrameTime(float seconds) { return std::isfinite(seconds) && seconds > 0 && seconds <= 1; }

// The defaults and the frame limit are spelled out in the text, not taken from Options, so a
// change to 600 frames, 1/60 s or 180 stall seconds there must be repeated here.
std::string UsageText() {
    return "Usage: seaside [options]\n"
           "Runs the Seaside level headless and prints a summary.\n"
           "\n"
           "Options:\n"
           "  --help             show this help and exit\n"
           "  --version          print the version and exit\n"
           "  --frames N         number of headless frames to run (default 600, at most 2147483647;\n"
           "                     0 checks the content, the data folder and the save and plays nothing)\n"
           "  --frame-time S     seconds per headless frame (default 0.016667, i.e. 1/60 s)\n"
           "  --seed S           seed of the shared random generator (default: fixed)\n"
           "  --content DIR      content directory (default: the repository's content/)\n"
           "  --data-dir DIR     directory for saves and preferences (default: $SEASIDE_DATA_DIR,\n"
           "                     else $XDG_DATA_HOME/seaside or ~/.local/share/seaside)\n"
           "  --input-script F   steer the player with the timed joystick pushes in file F\n"
           "                     (see docs/characters.md) and print the path it walked\n"
           "  --check            validate all content (every problem with its file and JSON\n"
           "                     pointer) and exit: 0 when valid, 3 otherwise; nothing is run\n"
           "  --record F         write the run's seed and per-frame input to the tape F\n"
           "  --replay F         play the input tape F again (its seed, frame time and frame\n"
           "                     count unless given); it must start from the same save\n"
           "  --hash-every N     print the world and save hashes every N frames as well as at the end\n"
           "  --report F         write the run report as JSON to F (see docs/run-report.md)\n"
           "  --autopilot        play the level (a new game, or the saved one) through the joystick\n"
           "                     until the quest chain ends; a stall or the frame budget (--frames,\n"
           "                     default 90 simulated minutes) exits with 1 (see docs/autopilot.md)\n"
           "  --stall-seconds S  autopilot: game seconds without progress that count as a stall\n"
           "                     (default 180)\n"
           "  --restart-at-quests  autopilot: at every quest completion save, tear the world down\n"
           "                     and start again from the save\n"
           "  --greedy           autopilot: buy every upgrade the moment the balance covers it\n"
           "  --new-game         move the save aside (kept as SaveData.new-game-<n>, never deleted)\n"
           "                     and start a new game\n"
           "SIGINT and SIGTERM end a run as a quit: the game is saved (exit 130 or 143).\n"
           "See docs/runner.md for the options, tapes, scripts and exit codes.\n";
}

// On an error the options hold whatever the earlier arguments set, so a caller must look at ok()
// before using them. An option given twice keeps its later value.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so `--content=a=b` names the directory "a=b". `--content=`
        // gives an empty inline value, which is not the same as having none. An argument without
        // the leading "--", such as `-h=1`, stays whole and ends up as an unknown option.
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // A value never starts with "--": `--content --data-dir D` is a missing value, not a
        // content directory named "--data-dir".
        auto value = [&](std::string& out) -> bool {
            // This test keeps the arguments[i + 1] below within the list when the option stands
            // last.
            if (!inlineValue && i + 1 >= arguments.size()) {
                result.error = name + " needs a value";
                return false;
            }
            const std::string& given = inlineValue ? *inlineValue : arguments[i + 1];
            // A single dash gets through, so `--seed -1` is reported by the number check, which
            // has the better message. An inline value is held to the same rule.
            if (given.rfind("--", 0) == 0) {
                result.error = name + " needs a value, not the option " + Excerpt(given);
                return false;
            }
            // Steps over a value that was an argument of its own; otherwise the loop would read it
            // next as an option. After an inline value the next argument is still unread.
            if (!inlineValue) ++i;
            out = given;
            return true;
        };
        // For switches: `--help=1` sets the error and gives false, and the caller returns at once.
        auto noValue = [&]() {
            if (inlineValue) result.error = name + " takes no value";
            return !inlineValue;
        };
        std::string v;
        // Parsing goes on after --help and --version, so a bad argument further along still makes
        // the line a usage error.
        if (name == "--help" || name == "-h") {
            if (!noValue()) return result;
            o.help = true;
        } else if (name == "--version") {
            if (!noValue()) return result;
            o.version = true;
        } else if (name == "--frames") {
            if (!value(v)) return result;
            if (!ParseFrameCount(v, o.frames, result.error)) return result;
            // Tells an explicit `--frames 600` from the same default, which the autopilot budget
            // at the end, and a replay's tape length, would otherwise replace.
            o.framesGiven = true;
        } else if (name == "--frame-time") {
            if (!value(v)) return result;
            if (!ParseSeconds(v, o.frameTime) || !IsFrameTime(o.frameTime)) {
                result.error = "--frame-time needs a number of seconds above 0 and at most 1, not " + Excerpt(v);
                return result;
            }
        } else if (name == "--seed") {
            if (!value(v)) return result;
            // Parsed into a local so that o.seed stays empty unless a seed was really given; 0 is
            // a seed like the others.
            std::uint64_t seed = 0;
            if (!ParseNumber(v, seed)) {
                result.error = "--seed needs a non-negative whole number, not " + Excerpt(v);
                return result;
            }
            o.seed = seed;
        } else if (name == "--content") {
            if (!value(v)) return result;
            // An empty directory in Options means the default one, so letting `--content=` through
            // would quietly pick that instead.
            if (v.empty()) {
                result.error = "--content needs a directory";
                return result;
            }
            o.contentDirectory = v;
        } else if (name == "--data-dir") {
            if (!value(v)) return result;
            if (v.empty()) {
                result.error = "--data-dir needs a directory";
                return result;
            }
            o.dataDirectory = v;
        } else if (name == "--input-script") {
            if (!value(v)) return result;
            if (v.empty()) {
                result.error = "--input-script needs a file";
                return result;
            }
            o.inputScript = v;
        } else if (name == "--check") {
            if (!noValue()) return result;
            o.check = true;
        } else if (name == "--record" || name == "--replay" || name == "--report") {
            if (!value(v)) return result;
            // An empty path is how Options says that the option is off, so an empty value would
            // silently drop the tape or the report.
            if (v.empty()) {
                result.error = name + " needs a file";
                return result;
            }
            (name == "--record" ? o.recordTape : name == "--replay" ? o.replayTape : o.reportFile) = v;
        } else if (name == "--hash-every") {
            if (!value(v)) return result;
            // In Options 0 means hashes only at the end, so it cannot be asked for here. The
            // number is read as a signed int: "-5" parses and is caught by the comparison.
            if (!ParseNumber(v, o.hashEvery) || o.hashEvery < 1) {
                result.error = "--hash-every needs a whole number of frames (1 or more), not " + Excerpt(v);
                return result;
            }
        } else if (name == "--autopilot" || name == "--restart-at-quests" || name == "--greedy" ||
                   name == "--new-game") {
            if (!noValue()) return result;
            (name == "--autopilot"   ? o.autopilot
             : name == "--greedy"    ? o.greedy
             : name == "--new-game"  ? o.newGame
                                     : o.restartAtQuests) = true;
        } else if (name == "--stall-seconds") {
            if (!value(v)) return result;
            if (!ParseSeconds(v, o.stallSeconds) || o.stallSeconds <= 0) {
                result.error = "--stall-seconds needs a number of seconds above 0, not " + Excerpt(v);
                return result;
            }
        } else {
            // Shows the argument as typed, with its "=value" part. A bare word that no option took
            // as its value lands here too.
            result.error = "unknown option " + Excerpt(arguments[i]);
            return result;
        }
    }
    // The first conflict found is the one reported. The paths are compared as text, and the test
    // for an empty one keeps two absent options from counting as the same file.
    if (!o.recordTape.empty() && o.recordTape == o.replayTape)
        result.error = "--record and --replay name the same file '" + o.recordTape + "'";
    else if (o.autopilot && (!o.replayTape.empty() || !o.inputScript.empty()))
        result.error = std::string("--autopilot plays by itself; it cannot be combined with ") +
                       (o.replayTape.empty() ? "--input-script" : "--replay");
    else if (o.restartAtQuests && !o.autopilot)
        result.error = "--restart-at-quests needs --autopilot";
    else if (o.greedy && !o.autopilot)
        result.error = "--greedy needs --autopilot";
    // The budget is a count of frames and does not follow --frame-time: 324000 frames last 5400
    // simulated seconds at 1/60 s, but 32400 at 0.1 s.
    if (o.autopilot && !o.framesGiven) o.frames = AutopilotDefaultFrames;
    return result;
}

}  // namespace seaside::app
