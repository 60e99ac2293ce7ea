// libFuzzer entry point of the level launch target (fuzz/targets/level_launch_target.h).
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets/level_launch_target.h"

// Views the input bytes as text without copying them and runs the level launch check; a broken
// invariant goes to stderr before the abort ends the process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const seaside::fuzz::Verdict verdict =
        seaside::fuzz::LevelLaunch(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!verdict.empty()) {
        std::fprintf(stderr, "fuzz_level_launch: %s\n", verdict.c_str());
        std::abort();
    }
    return 0;
}
