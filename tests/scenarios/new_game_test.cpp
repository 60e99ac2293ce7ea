// A finished level and a new game: the autopilot on a save whose chain is done says so and how to
// start again, and --new-game moves the save aside (kept, each under its own number) before a
// fresh start.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

TEST(NewGameTest, AFinishedLevelSaysSoAndANewGameKeepsTheOldSaveAside) {
    test::TempFolder data;
    const test::RunResult played = test::RunSeaside({"--autopilot", "--data-dir", data.Path()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::string finishedSave = test::ReadBytes(data / "SaveData");

    const test::RunResult again = test::RunSeaside({"--autopilot", "--data-dir", data.Path()});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.err.find("seaside: the level in " + data.Path() + " is finished"), std::string::npos) << again.err;
    EXPECT_NE(again.err.find("--new-game moves the save aside"), std::string::npos) << again.err;

    const test::RunResult fresh =
        test::RunSeaside({"--autopilot", "--new-game", "--frames", "300", "--data-dir", data.Path()});
    EXPECT_NE(fresh.out.find("New game: the save was moved to " + data / "SaveData.new-game-1"), std::string::npos)
        << fresh.out;
    EXPECT_EQ(test::ReadBytes(data / "SaveData.new-game-1"), finishedSave);
    EXPECT_EQ(fresh.out.find("Quest reached: the end of the chain"), std::string::npos) << "a new game starts again\n"
                                                                          << fresh.out;

    // A second new game keeps the first copy.
    const std::string firstNewSave = test::ReadBytes(data / "SaveData");
    ASSERT_EQ(test::RunSeaside({"--new-game", "--frames", "10", "--data-dir", data.Path()}).exitCode, 0);
    EXPECT_EQ(test::ReadBytes(data / "SaveData.new-game-1"), finishedSave);
    EXPECT_EQ(test::ReadBytes(data / "SaveData.new-game-2"), firstNewSave);
}

}  // namespace
}  // namespace seaside
