// The autopilot on the real level, run as the seaside executable: it plays a new game through the
// joystick up to the first unlocks, survives a restart at every quest losing nothing, and names
// the quest and its errand when its frame budget runs out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

// Two simulated minutes: the cash desk's money, the cooking place, a first trip with the boat.
constexpr const char* kFrames = "7200";

std::string SaveHash(const std::string& out) {
    const std::size_t at = out.find("save file ");
    return at == std::string::npos ? std::string() : out.substr(at + 10, 16);
}

class AutopilotRunTest : public ::testing::Test {
protected:
    test::RunResult Run(std::vector<std::string> extra) {
        std::vector<std::string> arguments{"--autopilot", "--frames", kFrames, "--data-dir", temp.Path()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return test::RunSeaside(arguments);
    }
    test::TempFolder temp;
};

TEST_F(AutopilotRunTest, PlaysANewGameToTheFirstUnlocksAndNamesWhatItWaitsFor) {
    const test::RunResult run = Run({});
    EXPECT_NE(run.out.find("unlocks: cooking_place"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Autopilot:"), std::string::npos) << "a plain log when not on a terminal";
    EXPECT_EQ(run.out.find("fish caught: none"), std::string::npos) << "the boat went fishing\n" << run.out;
    // The chain is longer than two minutes: the budget ends the run, naming where it stood.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("seaside: the autopilot"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("quest \""), std::string::npos) << run.err;
}

// A restart takes frames of its own, so once the shop earns, a restarted run is no longer frame for
// frame the straight one: what it must keep is checked by the runner after every restart.
TEST_F(AutopilotRunTest, RestartingAtEveryQuestLosesNothingAndGoesOnUnlocking) {
    test::TempFolder otherData;
    const test::RunResult restarted = test::RunSeaside(
        {"--autopilot", "--restart-at-quests", "--frames", kFrames, "--data-dir", otherData.Path()});
    EXPECT_EQ(restarted.err.find("after restart"), std::string::npos) << restarted.err;
    EXPECT_NE(restarted.out.find("Scenes: start -> gameplay -> start -> gameplay"), std::string::npos) << restarted.out;
    EXPECT_NE(restarted.out.find("unlocks: cooking_place, shelf_fried_fish"), std::string::npos) << restarted.out;
    EXPECT_FALSE(SaveHash(restarted.out).empty()) << restarted.out;
}

TEST_F(AutopilotRunTest, RefusesOptionsItCannotPlayWith) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--restart-at-quests"}, {"--autopilot", "--replay", "tape.txt"}, {"--autopilot", "--stall-seconds", "0"}}) {
        const test::RunResult run = test::RunSeaside(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back() << "\n" << run.err;
    }
}

}  // namespace
}  // namespace seaside
