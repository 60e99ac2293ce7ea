// seaside: the headless runner of the Seaside level.
#include <iostream>
#include <string>
#include <vector>

#include "apps/seaside/allocation_counter.h"
#include "apps/seaside/command_line.h"
#include "apps/seaside/headless_runner.h"
#include "apps/seaside/stop_signal.h"

// A parse error goes to the error stream with the usage text, while requested help goes to
// standard output; help wins if version is set too.
int main(int argc, char** argv) {
    using namespace seaside::app;
    // Skips argv[0], the program's name.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParseResult parsed = ParseCommandLine(arguments);
    if (!parsed.ok()) {
        std::cerr << "seaside: " << parsed.error << "\n\n" << UsageText();
        return ExitUsage;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return ExitOk;
    }
    if (parsed.options.version) {
        std::cout << "seaside " << SEASIDE_VERSION << '\n';
        return ExitOk;
    }
    // Reached only when a run will start, so help and usage errors leave signals alone.
    InstallStopSignals();
    return RunHeadless(parsed.options, std::cout, std::cerr, &HeapAllocationCount);
}
