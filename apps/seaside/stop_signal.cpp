/*
 * Records SIGINT or SIGTERM in a flag that StopSignal polls.
 */
#include "apps/seaside/stop_signal.h"

#include <csignal>

namespace seaside::app {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void NoteStopSignal(int signal) { g_stopSignal = signal; }

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the second one is not caught
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal() { return g_stopSignal; }

// Resets only the number: a signal already caught has lost its handler until InstallStopSignals
// runs again.
void ClearStopSignal() { g_stopSignal = 0; }

}  // namespace seaside::app
