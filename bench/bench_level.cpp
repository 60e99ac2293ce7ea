// The whole level played by the autopilot, as `seaside --autopilot` plays a new game, default seed.
// - AutopilotLevel/<frames>: one headless run of so many frames (1/60 s each) from a new game in a
//   fresh data directory, start-up included. `s_per_frame` is the time per simulated frame over the
//   run (start-up spread over it), `allocs_per_frame` the run report's heap allocations per frame
//   after warm-up. The 1-frame row is the start-up alone: the cost of play is the difference.
// The autopilot's own steps (its path queries) count too: they run between frames, as in the runner.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/seaside/allocation_counter.h"
#include "apps/seaside/command_line.h"
#include "apps/seaside/headless_runner.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "temp_data_directory.h"

namespace {

double ReportedAllocationsPerFrame(const std::string& reportPath) {
    std::ifstream in(reportPath);
    std::stringstream text;
    text << in.rdbuf();
    const seaside::JsonParseResult parsed = seaside::ParseJson(text.str());
    if (!parsed || !parsed.value.contains("allocationsPerFrame")) return -1;
    if (!parsed.value["allocationsPerFrame"].is_number()) return 0;  // too short a run to warm up
    return parsed.value["allocationsPerFrame"].get<double>();
}

void AutopilotLevel(benchmark::State& state) {
    seaside::Log::SetConsoleEnabled(false);
    const int frames = static_cast<int>(state.range(0));
    double allocationsPerFrame = 0;
    for (auto _ : state) {
        bench::TempDataDirectory directory;
        const std::string report = (std::filesystem::path(directory.Path()) / "report.json").string();
        seaside::app::ParseResult parsed = seaside::app::ParseCommandLine(
            {"--autopilot", "--frames", std::to_string(frames), "--data-dir", directory.Path(), "--report", report});
        if (!parsed.ok()) {
            state.SkipWithError(parsed.error.c_str());
            return;
        }
        std::ostringstream out, err;
        const int code = seaside::app::RunHeadless(parsed.options, out, err, &seaside::app::HeapAllocationCount);
        // 1: the frame budget ended the run before the chain did, as a short run must.
        if (code != 0 && code != 1) {
            state.SkipWithError(("the run failed: " + err.str()).c_str());
            return;
        }
        allocationsPerFrame = ReportedAllocationsPerFrame(report);
    }
    state.counters["s_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = allocationsPerFrame;
}
BENCHMARK(AutopilotLevel)->Arg(1)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace
