#pragma once
// AutopilotProgress: how an autopilot run shows its progress. On a terminal one line (simulated
// time, quest, money, level) is rewritten in place about twice a second of game time; otherwise a
// plain log line is written whenever the quest changes.
#include <ostream>
#include <string>

namespace seaside::app {

class Autopilot;

bool StandardOutputIsTerminal();

class AutopilotProgress {
public:
    AutopilotProgress(std::ostream& out, bool terminal) : _out(out), _terminal(terminal) {}
    void AfterFrame(const Autopilot& autopilot);
    // Ends the updating line (and logs the last state).
    void Finish(const Autopilot& autopilot);

private:
    std::ostream& _out;
    bool _terminal;
    int _frames = 0;
    int _loggedQuest = -2;
    bool _loggedFinished = false;
    bool _lineOpen = false;
};

}  // namespace seaside::app
