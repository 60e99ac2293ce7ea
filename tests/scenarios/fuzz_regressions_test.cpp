// Replays, without a fuzzing engine, every input kept under fuzz/regressions/<target>/ (inputs that
// once broke a target) and the seeds under fuzz/corpus/<target>/ through the same oracles the fuzz
// targets check (fuzz/targets/*.h), so that none of those faults comes back unnoticed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "fuzz/targets/content_file_target.h"
#include "fuzz/targets/level_launch_target.h"
#include "fuzz/targets/preference_store_target.h"
#include "fuzz/targets/save_store_target.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

using Target = std::function<fuzz::Verdict(std::string_view)>;

struct FuzzTarget {
    const char* name;
    Target run;
};

const FuzzTarget Targets[] = {
    {"save_store", fuzz::SaveStoreLoad},
    {"preference_store", fuzz::PreferenceStoreLoad},
    {"level_launch", fuzz::LevelLaunch},
    {"content_file", fuzz::ContentFile},
};

// Kept inputs whose fault lies in code this suite cannot mend yet: "<target>/<file>" -> the fault.
// They are replayed only by the disabled test below; remove an entry once its fault is mended.
const std::map<std::string, std::string> OpenFaults = {};

fs::path FuzzFolder() {
    return fs::path(Content::DefaultDirectory()).parent_path() / "fuzz";
}

std::vector<fs::path> InputsOf(const std::string& folder) {
    std::vector<fs::path> inputs;
    std::error_code ec;
    for (fs::directory_iterator it(FuzzFolder() / folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().filename().string().front() != '.') inputs.push_back(it->path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string Key(const FuzzTarget& target, const fs::path& input) {
    return std::string(target.name) + "/" + input.filename().string();
}

void Replay(const FuzzTarget& target, const fs::path& input) {
    SCOPED_TRACE(input.string());
    EXPECT_EQ(target.run(fuzz::ReadFile(input)), "");
}

TEST(FuzzRegressionTest, EveryKeptInputAndSeedPassesItsTargetsOracle) {
    int replayed = 0;
    for (const FuzzTarget& target : Targets) {
        for (const char* kind : {"regressions", "corpus"}) {
            for (const fs::path& input : InputsOf(std::string(kind) + "/" + target.name)) {
                if (OpenFaults.count(Key(target, input))) continue;
                Replay(target, input);
                ++replayed;
            }
        }
    }
    EXPECT_GT(replayed, 0) << "no inputs found under " << FuzzFolder();
}

// The inputs of faults that are still open (see OpenFaults).
TEST(FuzzRegressionTest, DISABLED_InputsOfOpenFaults) {
    for (const FuzzTarget& target : Targets)
        for (const fs::path& input : InputsOf(std::string("regressions/") + target.name))
            if (OpenFaults.count(Key(target, input))) Replay(target, input);
}

}  // namespace
}  // namespace seaside
