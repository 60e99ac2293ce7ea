// Two worlds built from the same content step side by side in one process, one per thread, and end
// in the states that two processes of the game end in.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

#include "apps/seaside/headless_runner.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

struct RunOutput {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The line the runner ends with: "State hash: world <hex>, save file <hex>".
std::string StateHashLine(const std::string& out) {
    const std::size_t at = out.find("State hash:");
    if (at == std::string::npos) return {};
    return out.substr(at, out.find('\n', at) - at);
}

std::vector<std::string> Arguments(std::uint64_t seed, const std::string& dataDirectory) {
    return {"--autopilot", "--frames", "2400", "--frame-time", "0.033333", "--seed", std::to_string(seed),
            "--data-dir", dataDirectory};
}

RunOutput InThisProcess(std::uint64_t seed, const std::string& dataDirectory) {
    app::Options options;
    options.autopilot = true;
    options.frames = 2400;
    options.framesGiven = true;
    options.frameTime = 0.033333f;
    options.seed = seed;
    options.dataDirectory = dataDirectory;
    RunOutput run;
    std::ostringstream out, err;
    run.exitCode = app::RunHeadless(options, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(TwoWorldsTest, TwoThreadsEndInTheStatesOfTwoProcesses) {
    const std::uint64_t seeds[] = {7, 42};
    test::TempFolder threadData[2], processData[2];
    RunOutput threads[2];
    {
        std::thread first([&] { threads[0] = InThisProcess(seeds[0], threadData[0].Path()); });
        std::thread second([&] { threads[1] = InThisProcess(seeds[1], threadData[1].Path()); });
        first.join();
        second.join();
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("seed " + std::to_string(seeds[i]));
        const test::RunResult process = test::RunSeaside(Arguments(seeds[i], processData[i].Path()));
        // Out of frames before the level ends is expected; what matters is where each got to.
        const std::string inThread = StateHashLine(threads[i].out);
        ASSERT_FALSE(inThread.empty()) << threads[i].out << threads[i].err;
        EXPECT_EQ(inThread, StateHashLine(process.out)) << process.out << process.err;
    }
    EXPECT_NE(StateHashLine(threads[0].out), StateHashLine(threads[1].out)) << "the seeds play different games";
}

}  // namespace
}  // namespace seaside
