/*
 * Carries out one headless run, from parsed options to an exit code. RunHeadless sets up a world
 * for the run, and RunInCurrentWorld works through it in phases: read and check the inputs,
 * launch, step the frames, quit, then print the summary. The order matters: the tape and the data
 * directory option must be applied before anything depends on the seed, the frame time or a path
 * in the data folder, the save is moved or hashed only once the folder is locked, and the world is
 * measured before Quit while the save file is hashed after it.
 */
#include "apps/seaside/headless_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apps/seaside/autopilot.h"
#include "apps/seaside/autopilot_progress.h"
#include "apps/seaside/game_launch.h"
#include "apps/seaside/input_script.h"
#include "apps/seaside/output_paths.h"
#include "apps/seaside/stop_signal.h"
#include "apps/seaside/restart.h"
#include "apps/seaside/input_tape.h"
#include "apps/seaside/run_report.h"
#include "apps/seaside/state_hash.h"
#include "engine/audio/audio_device.h"
#include "engine/core/world.h"
#include "game/persistence/save_manager.h"
#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/data_directory.h"
#include "engine/io/data_directory_lock.h"
#include "engine/io/atomic_write.h"
#include "engine/io/file_system.h"
#include "engine/io/files.h"
#include "engine/io/preference_store.h"
#include "engine/math/random.h"
#include "engine/math/random_stream.h"
#include "engine/time/time.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside::app {
namespace {

// Wraps each scene builder of the build list so the summary can say which scenes ran.
std::vector<SceneEntry> RecordingBuildList(std::vector<SceneEntry> list, std::vector<std::string>& ran) {
    // Each new builder keeps `ran` by reference, so that vector must outlive the last scene load.
    // The name is noted before the real builder runs: a scene whose build fails is listed too, and
    // one loaded twice appears twice.
    for (SceneEntry& entry : list) {
        entry.build = [name = entry.name, build = std::move(entry.build), &ran](Scene& scene) {
            ran.push_back(name);
            return build(scene);
        };
    }
    return list;
}

// Two names "A" and "B" give "A -> B"; an empty list gives "none".
std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : " -> ") + n;
    return text.empty() ? "none" : text;
}

// Warnings (wiring a player would miss, such as a sound nothing plays) are listed beside the errors
// but leave the content valid.
int CheckContentOnly(const std::string& contentDirectory, std::ostream& out, std::ostream& err) {
    // Both lists go to `err`, but only the errors choose the exit code: no errors and two warnings
    // print "is valid (2 warnings)" and return ExitOk.
    std::vector<ContentError> warnings;
    const std::vector<ContentError> problems = ValidateContent(contentDirectory, warnings);
    for (const ContentError& e : problems) err << e.ToString() << '\n';
    for (const ContentError& w : warnings) err << w.ToString() << '\n';
    if (!problems.empty()) {
        err << fmt::format("seaside: the content in {} has {} problem{}\n", contentDirectory, problems.size(),
                           problems.size() == 1 ? "" : "s");
        return ExitContent;
    }
    out << fmt::format("seaside: the content in {} is valid{}\n", contentDirectory,
                       warnings.empty() ? ""
                                        : fmt::format(" ({} warning{})", warnings.size(), warnings.size() == 1 ? "" : "s"));
    return ExitOk;
}

// The label of a save moved aside by --new-game: SaveData.new-game-<n>.
constexpr const char* NewGameLabel = "new-game";

// Worked out from DataDirectory::Path() on each call, so a --data-dir override has to be in place
// before the first use.
std::string SavePath() { return DataDirectory::Path() + "/" + InternalSaveHandler::SaveFileName; }

// Reads the tape to replay and makes the options follow it: its seed and frame time, and its
// frame count unless --frames was given. False with a message when it cannot be used.
bool PrepareReplay(Options& options, InputTape& tape, std::string& error) {
    if (!ReadInputTape(options.replayTape, tape, error)) return false;
    // A --seed equal to the tape's is accepted; only a different one is refused, since the
    // recorded touches belong to the tape's seed.
    if (options.seed && *options.seed != tape.seed) {
        error = fmt::format("--seed {} differs from the seed {} the tape was recorded with", *options.seed, tape.seed);
        return false;
    }
    // From here the options always carry a seed, so the caller's fallback to the default one never
    // applies to a replay. The frame time is taken over in every case, while the frame count gives
    // way to an explicit --frames.
    options.seed = tape.seed;
    options.frameTime = tape.frameTime;
    if (!options.framesGiven) options.frames = static_cast<int>(tape.frames);  // at most MaxFrames
    return true;
}

// A tape plays the same touches into the same game only on the content it was recorded on.
bool CheckReplayContent(const InputTape& tape, const std::string& path, const std::string& contentDirectory,
                        std::ostream& err, std::string& error) {
    // Such a tape passes with a notice, as it holds nothing to compare.
    if (tape.layout == 1) {
        err << fmt::format("seaside: {} is a tape of the first layout: it names no content and no length, so "
                           "neither is checked\n", path);
        return true;
    }
    // The hash is empty when the content could not be hashed. That differs from the hash a tape
    // names, so the replay is refused and the message says "unreadable". A tape without a content
    // hash is let through.
    const std::optional<std::uint64_t> content = ContentHash(contentDirectory);
    if (!tape.content || content == tape.content) return true;
    error = fmt::format("{} was recorded on other content ({}) than the content in {} ({}); nothing was run", path,
                        HashHex(*tape.content), contentDirectory, content ? HashHex(*content) : "unreadable");
    return false;
}

// Writing --record or --report must not destroy what the run reads or keeps.
std::string OutputProblem(const Options& options, const std::string& contentDirectory) {
    // Gathers the paths the run reads and keeps next to those it would write, each option's path
    // with its name. An option that was not given goes in with an empty path. The data folder's
    // paths are looked up here, so the --data-dir override must come first.
    RunFiles files;
    files.dataDirectory = DataDirectory::Path();
    files.save = SavePath();
    files.preferences = PreferenceStore::FilePath();
    files.contentDirectory = contentDirectory;
    files.inputs = {{"--input-script", options.inputScript}, {"--replay", options.replayTape}};
    files.outputs = {{"--record", options.recordTape}, {"--report", options.reportFile}};
    return OutputPathProblem(files);
}

// --new-game: the save goes aside, never away.
int MoveSaveAside(std::ostream& out, std::ostream& err) {
    // Without a save there is nothing to move, and the run starts a new game anyway.
    if (!Files::Exists(SavePath())) return ExitOk;
    // Called from the afterLock step, so no other instance holds the folder during the move. When
    // it fails the run must stop, or it would go on playing the old save.
    const std::optional<std::string> aside = Files::MoveAside(SavePath(), NewGameLabel);
    if (!aside) {
        err << "seaside: --new-game: the save " << SavePath() << " could not be moved aside; nothing was run\n";
        return ExitFailure;
    }
    out << "New game: the save was moved to " << *aside << '\n';
    return ExitOk;
}

// The save's label is a parameter because the callers hash different things: SaveDocumentHash()
// during the run, the save file itself at the end.
void PrintHashes(std::ostream& out, const std::string& label, const char* saveLabel, std::uint64_t world,
                 std::uint64_t save) {
    out << fmt::format("{}: world {}, {} {}\n", label, HashHex(world), saveLabel, HashHex(save));
}

// False means the message, with the option's name, is already written. The caller then only lowers
// the exit code and carries on, so a tape that cannot be written does not keep the report from
// being tried.
bool WriteTextFile(const std::string& path, const std::string& text, const char* option, std::ostream& err) {
    if (const IoStatus status = WriteFileAtomically(CurrentFileSystem(), path, text); !status) {
        err << "seaside: " << option << ": cannot write '" << path << "': " << status.error << '\n';
        return false;
    }
    return true;
}

// After a frame of an autopilot run with --restart-at-quests: restarts at a quest's claim and, once
// the level is back, checks that nothing the player owned was lost. False on a problem.
bool RestartAtQuest(Autopilot& autopilot, QuestRestarts& restarts, std::vector<std::string>& problems) {
    // Runs after every frame, ahead of the test for a new restart, so a loss found after the last
    // restart ends the run before another one begins.
    if (!restarts.CheckAfterRestart(autopilot.View(), problems)) return false;
    // While the view is not bound there is no level to restart, so the frame loop simply goes on.
    if (!autopilot.View().IsBound() || !restarts.Due(autopilot.View())) return true;
    // A copy, so that the state from before the restart does not change along with the autopilot's
    // own view.
    const GameStateView before = autopilot.View();
    if (!restarts.Restart(before, problems)) return false;
    autopilot.WorldRestarted();
    return true;
}

}  // namespace

// Carries over the two options that shape the autopilot's play; other settings keep their
// defaults. The frame budget is not among them, as the frame loop applies it.
AutopilotSettings AutopilotSettingsFor(const Options& options) {
    AutopilotSettings settings;
    settings.stallSeconds = options.stallSeconds;
    settings.style = options.greedy ? AutopilotStyle::Greedy : AutopilotStyle::ByQuest;
    return settings;
}

namespace {
// `options` is this function's own copy, because PrepareReplay rewrites its seed, frame time and
// frame count. Problems found before the launch return at once; after the frame loop they only
// change the exit code, so the summary is still printed.
int RunInCurrentWorld(Options options, std::ostream& out, std::ostream& err, AllocationCounter countAllocations) {
    // Started before the content is checked, so the reported wall time includes loading and not
    // just the frames.
    const auto wallStart = std::chrono::steady_clock::now();
    Application::SetHeadless(true);
    const std::string contentDirectory =
        options.contentDirectory.empty() ? Content::DefaultDirectory() : options.contentDirectory;
    // Leaves before the data folder is looked up or locked, so a check works while another
    // instance is running.
    if (options.check) return CheckContentOnly(contentDirectory, out, err);
    InputTape replayTape;
    // Has to come before the generator is seeded, since the tape may supply the seed.
    if (std::string tapeError; !options.replayTape.empty() && !PrepareReplay(options, replayTape, tapeError)) {
        err << "seaside: " << tapeError << "\n";
        return ExitUsage;
    }
    if (std::string contentError; !options.replayTape.empty() &&
                                  !CheckReplayContent(replayTape, options.replayTape, contentDirectory, err, contentError)) {
        err << "seaside: " << contentError << "\n";
        return ExitUsage;
    }
    // Seeded before the launch builds the start scene, so random draws made while building follow
    // the seed too.
    Random::InitState(options.seed.value_or(RandomStream::kDefaultSeed));
    // Must precede OutputProblem and the launch, which both ask for the data folder's path.
    if (!options.dataDirectory.empty()) DataDirectory::SetCommandLineOverride(options.dataDirectory);
    if (const std::string problem = OutputProblem(options, contentDirectory); !problem.empty()) {
        err << "seaside: " << problem << "; nothing was run\n";
        return ExitUsage;
    }
    InputScript script;
    // Read before the launch, so a script that cannot be used ends the run while the save is still
    // untouched.
    if (std::string scriptError; !options.inputScript.empty() && !ReadInputScript(options.inputScript, script, scriptError)) {
        err << "seaside: " << scriptError << "\n";
        return ExitUsage;
    }
    std::optional<InputScriptPlayer> scriptPlayer;
    if (!options.inputScript.empty()) scriptPlayer.emplace(std::move(script));

    // A replay that starts from another save would play the same touches into another game.
    std::optional<std::uint64_t> startSave;
    std::vector<std::string> scenesRan;
    LaunchSteps steps;
    // The save is moved aside before it is hashed. With --new-game `startSave` is therefore empty,
    // and a tape recorded from a new game can be replayed in a folder that held a save.
    steps.afterLock = [&]() -> int {
        if (options.newGame)
            if (const int code = MoveSaveAside(out, err); code != ExitOk) return code;
        startSave = FileHash(SavePath());
        // Two empty hashes compare equal, which is the case of a new game on both sides; an empty
        // one against a real one is a mismatch.
        if (options.replayTape.empty() || startSave == replayTape.startSave) return ExitOk;
        err << fmt::format("seaside: the tape was recorded from {} but the data directory holds {}; replay it "
                           "on the same save (a fresh --data-dir for a tape of a new game); nothing was run\n",
                           replayTape.startSave ? "the save " + HashHex(*replayTape.startSave) : "a new game",
                           startSave ? "the save " + HashHex(*startSave) : "no save");
        return ExitFailure;
    };
    steps.buildList = [&](std::vector<SceneEntry> list) { return RecordingBuildList(std::move(list), scenesRan); };
    std::optional<DataDirectoryLock> lock;
    // The lock is a local of this function, so the folder stays taken through the save at Quit and
    // the hash of the file after it.
    if (const int code = LaunchGame("seaside", contentDirectory, err, lock, steps); code != ExitOk) return code;

    InputTape recordTape;
    // Falls back to the same default as the seeding above, so the tape names the seed that was
    // really used.
    recordTape.seed = options.seed.value_or(RandomStream::kDefaultSeed);
    recordTape.frameTime = options.frameTime;
    recordTape.startSave = startSave;
    // The content is hashed only when a tape is being recorded; other runs are spared the work.
    if (!options.recordTape.empty()) recordTape.content = ContentHash(contentDirectory);
    InputTapeRecorder recorder(recordTape);
    InputTapePlayer tapePlayer(replayTape);
    // The planned length in simulated seconds: 600 frames of 1/60 s make 10. The cast keeps the
    // product from being worked out in float.
    RunReport report(static_cast<double>(options.frames) * options.frameTime);
    std::optional<Autopilot> autopilot;
    if (options.autopilot) autopilot.emplace(AutopilotSettingsFor(options));
    // The line is rewritten in place only when `out` is standard output itself. A caller that
    // passes another stream gets plain log lines, even if the process has a terminal.
    AutopilotProgress progress(out, &out == &std::cout && StandardOutputIsTerminal());
    QuestRestarts restarts;
    std::vector<std::string> restartProblems;
    std::optional<bool> finishedAtStart;  // the autopilot found the chain already finished
    int played = 0;
    // The stop signal is looked at between frames, so a frame that has begun is always completed.
    for (int i = 0; i < options.frames && !StopSignal(); ++i) {
        const auto frame = static_cast<std::uint64_t>(i);
        // Input has to be in place before StepFrame for the frame to see it. The command line lets
        // a script and a tape run together, and then the tape acts after the script.
        if (autopilot) autopilot->BeforeFrame();
        if (scriptPlayer) scriptPlayer->BeforeFrame();
        if (!options.replayTape.empty()) tapePlayer.BeforeFrame(frame);
        // The counter is read right around StepFrame, so allocations made by the input players,
        // the hashes and the progress output are left out.
        const std::uint64_t allocationsBefore = countAllocations ? countAllocations() : 0;
        Application::StepFrame(options.frameTime);
        const std::uint64_t allocations = countAllocations ? countAllocations() - allocationsBefore : 0;
        // The flag tells a frame without allocations from a run without a counter, since both pass
        // 0.
        report.AfterFrame(allocations, countAllocations != nullptr);
        played = i + 1;
        if (!options.recordTape.empty()) recorder.AfterFrame(frame);
        // Counts from one: with --hash-every 100 the first line comes after the frame with i = 99
        // and says 100.
        if (options.hashEvery > 0 && (i + 1) % options.hashEvery == 0)
            PrintHashes(out, fmt::format("Hash at frame {}", i + 1), "save document", WorldStateHash(), SaveDocumentHash());
        if (autopilot) {
            autopilot->AfterFrame();
            // Settled once, at the first frame with a bound view. The test asks whether the
            // optional has a value, not what it holds, so a stored false is not replaced when the
            // chain ends later.
            if (!finishedAtStart && autopilot->View().IsBound()) finishedAtStart = autopilot->Finished();
            progress.AfterFrame(*autopilot);
            // Tested before the restart, so the quest that ends the chain does not tear the world
            // down once more.
            if (autopilot->Finished() || autopilot->Stalled()) break;
            if (options.restartAtQuests && !RestartAtQuest(*autopilot, restarts, restartProblems)) break;
        }
    }
    // Closes the line rewritten in place, so the summary starts on a line of its own.
    if (autopilot) progress.Finish(*autopilot);
    if (scriptPlayer) scriptPlayer->Finish();
    const double simulated = Time::TimeSinceStart();
    const auto frames = Time::FrameCount();
    // The start scene hands over within its first frame; a run that never built another scene (a
    // start index outside the build list) did not play the level.
    const bool reachedGameplay = played == 0 || SceneManager::BuildListSize() < 2 || scenesRan.size() > 1;
    // The totals; the report lists each clip. Read before the world is torn down.
    const std::string audioSummary = AudioSummary();
    // Keeps the first line together with its newline, because the print further down adds none.
    const std::string sound = audioSummary.substr(0, audioSummary.find('\n') + 1);
    // Taken while the level still stands; Quit runs the pause handlers and ends the app.
    const std::uint64_t worldHash = WorldStateHash();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    report.Finish(frames, simulated, wall);
    // The frames really played, not the budget: a run cut short by a signal or a finished chain
    // records a tape of that length.
    recordTape.frames = static_cast<std::uint64_t>(played);
    // The end of a headless run counts as the app being paused before it ends: pause handlers save.
    // A run that played no frame has nothing to save and leaves the save as it found it.
    if (played > 0) Application::Quit();

    out << fmt::format("Seaside headless run: {} frames, {:.2f} s simulated\n", frames, simulated);
    out << fmt::format("Scenes: {}\n", JoinNames(scenesRan));
    out << fmt::format("Data directory: {}\n", DataDirectory::Path());
    for (const std::string& line : report.Statistics().SummaryLines()) out << line << '\n';
    out << "Sound and haptics: " << sound;
    if (scriptPlayer) out << "Player path: " << scriptPlayer->PathText() << '\n';
    report.PrintText(out);
    // The file is hashed after Quit, so the value covers the final save. Without a save file it
    // prints the hash 0.
    PrintHashes(out, "State hash", "save file", worldHash, FileHash(SavePath()).value_or(0));
    int exitCode = ExitOk;
    if (!options.recordTape.empty() && !WriteTextFile(options.recordTape, WriteInputTape(recordTape), "--record", err))
        exitCode = ExitFailure;
    if (!options.reportFile.empty() && !WriteTextFile(options.reportFile, report.ToJson().dump(2) + "\n", "--report", err))
        exitCode = ExitFailure;
    for (const std::string& problem : restartProblems)
        err << fmt::format("seaside: after restart {}: {}\n", restarts.Count(), problem);
    if (!restartProblems.empty()) exitCode = ExitFailure;
    if (played == 0) out << "Nothing was played (0 frames): the save was left as it is\n";
    // Comes first in this chain, so an autopilot stopped by a signal is not also said to have run
    // out of frames. The code is 128 plus the signal: 130 for SIGINT, 143 for SIGTERM, and max
    // keeps it over an earlier ExitFailure.
    if (const int signal = StopSignal()) {
        err << fmt::format("seaside: stopped by {} after {} frames; the game was saved as at a quit\n",
                           signal == SIGINT ? "SIGINT" : "SIGTERM", played);
        exitCode = std::max(exitCode, 128 + signal);
    } else if (autopilot && finishedAtStart.value_or(false)) {
        // Finding the chain already finished is no failure, so the exit code is left as it was.
        err << fmt::format("seaside: the level in {} is finished: all {} quests were done before this run; "
                           "--new-game moves the save aside (kept, never deleted) and starts a new game\n",
                           DataDirectory::Path(), autopilot->View().QuestCount());
    } else if (autopilot && !autopilot->Finished() && restartProblems.empty()) {
        // Reached when the loop ended on a stall or on the frame budget. A run ended by a restart
        // problem is excluded, as that was reported above.
        err << "seaside: the autopilot " << (autopilot->Stalled() ? "stalled" : "ran out of frames") << ": "
            << autopilot->WaitText() << '\n';
        exitCode = ExitFailure;
    }
    // This check and the next assign the code outright, so either one also replaces a signal's
    // code with ExitFailure.
    if (!reachedGameplay) {
        err << "seaside: the run never left the start scene (see the errors above); the level was not played\n";
        exitCode = ExitFailure;
    }
    // Asked after Quit, so a failure of the final save is seen as well.
    if (const auto& failure = InternalSaveHandler::LastWriteFailure()) {
        err << "seaside: the game could not be saved at the end of the run: " << *failure << '\n';
        exitCode = ExitFailure;
    }
    return exitCode;
}
}  // namespace

// A run is a world of its own: whatever it sets (the data directory, the seed, the content) goes with
// it, and the caller's world is as it was.
int RunHeadless(Options options, std::ostream& out, std::ostream& err, AllocationCounter countAllocations) {
    // Declared before the scope, so on return the scope ends first and the caller's world is
    // current again when this one is destroyed.
    World world;
    const World::Scope scope(world);
    SaveManager::PaceWritesByFrames(true);
    return RunInCurrentWorld(std::move(options), out, err, countAllocations);
}

}  // namespace seaside::app
