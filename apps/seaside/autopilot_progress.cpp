#include "apps/seaside/autopilot_progress.h"

#include <unistd.h>

#include "apps/seaside/autopilot.h"

namespace seaside::app {
namespace {
constexpr int FramesPerLineUpdate = 30;
}  // namespace

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

void AutopilotProgress::AfterFrame(const Autopilot& autopilot) {
    const GameStateView& view = autopilot.View();
    if (_terminal) {
        if (++_frames % FramesPerLineUpdate != 0) return;
        _out << '\r' << autopilot.ProgressLine() << "\x1b[K" << std::flush;
        _lineOpen = true;
        return;
    }
    const bool quest = view.CurrentQuest().quest != nullptr;
    if ((quest && view.QuestIndex() != _loggedQuest) || (view.ChainFinished() && !_loggedFinished)) {
        _loggedQuest = view.QuestIndex();
        _loggedFinished = view.ChainFinished();
        // Flushed: a watcher of the output (a log tail, a test that signals the run once it is under
        // way) sees each quest as it is reached, not when the buffer fills.
        _out << "Autopilot: " << autopilot.ProgressLine() << '\n' << std::flush;
    }
}

void AutopilotProgress::Finish(const Autopilot& autopilot) {
    if (_lineOpen) _out << '\r' << autopilot.ProgressLine() << "\x1b[K\n";
    _lineOpen = false;
}

}  // namespace seaside::app
