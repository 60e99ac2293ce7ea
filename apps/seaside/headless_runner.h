#pragma once
// The headless runner: loads the content, plays the level for a number of fixed-time frames and
// reports what ran. Returns the process exit code.
#include <iosfwd>

#include "apps/seaside/command_line.h"

namespace seaside::app {

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace seaside::app
