#pragma once
// SIGINT and SIGTERM as a request to quit: the handler only notes the signal, and the run's loop
// ends at the next frame and quits as usual (the game saves). A second signal of the same kind
// ends the process at once, as if no handler were there.
namespace seaside::app {

void InstallStopSignals();
// The signal that asked to stop (SIGINT or SIGTERM), or 0.
int StopSignal();
// Forgets a noted signal (tests).
void ClearStopSignal();

}  // namespace seaside::app
