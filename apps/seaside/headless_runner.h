#pragma once
// The headless run: checks the content, builds the start scene, steps frames at a fixed frame
// time, prints a summary and the run report. Testable without a process (output goes to the
// given streams).
#include <cstdint>
#include <ostream>

#include "apps/seaside/autopilot.h"
#include "apps/seaside/command_line.h"

namespace seaside::app {

// Counts the process's heap allocations so far; the executable passes one, tests may not.
using AllocationCounter = std::uint64_t (*)();

// The autopilot the options ask for: its stall time and its style (--greedy). The viewer's
// --autopilot plays with the same.
AutopilotSettings AutopilotSettingsFor(const Options& options);

int RunHeadless(Options options, std::ostream& out, std::ostream& err, AllocationCounter countAllocations = nullptr);

}  // namespace seaside::app
