#pragma once
// The runner's command line: parsed into options, or into a usage error (exit code 2).
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace seaside::app {

struct Options {
    bool help = false;
    bool version = false;
    int frames = 600;                  // headless frames to run
    float frameTime = 1.0f / 60.0f;    // seconds per headless frame
    std::optional<std::uint64_t> seed;
    std::string contentDirectory;      // empty: the repository's content/
    std::string dataDirectory;         // empty: the platform default (or SEASIDE_DATA_DIR)
    std::string inputScript;           // empty: nobody touches the joystick
    bool framesGiven = false;          // --frames was on the command line
    bool check = false;                // validate the content and stop
    std::string recordTape;            // write the run's input tape here
    std::string replayTape;            // play this input tape
    std::string reportFile;            // write the run report as JSON here
    int hashEvery = 0;                 // print the state hashes every N frames (0: only at the end)
    bool autopilot = false;            // play the level through the joystick until the chain ends
    float stallSeconds = 180.0f;       // autopilot: game seconds without progress that count as a stall
    bool restartAtQuests = false;      // autopilot: save, tear down and start again at every quest
    bool greedy = false;               // autopilot: buy every upgrade the moment it is affordable
    bool newGame = false;              // move the save aside (kept) and start a new game
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: a usage error
    bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

// The most frames a run plays (the frame counters are int).
inline constexpr int MaxFrames = std::numeric_limits<int>::max();

// A frame count of 0 to MaxFrames; the message names --frames and what was wrong.
bool ParseFrameCount(const std::string& text, int& frames, std::string& error);

// The seconds per frame a run accepts, from the command line or a tape: above 0, at most 1.
bool IsFrameTime(float seconds);

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitContent = 3;

// The frame budget of an autopilot run without --frames: 90 simulated minutes at 60 frames a second.
inline constexpr int AutopilotDefaultFrames = 90 * 60 * 60;

}  // namespace seaside::app
