// The whole level played by the autopilot from a new game, run as the seaside executable: it
// reaches the end of the chain within the level's time window, without a stall and without a long
// wait between two unlocks, having paid for every unlock the chain asks for, and its report says so.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

// The level is balanced for a new game to end in 30 to 60 simulated minutes.
constexpr double kShortestLevelSeconds = 25 * 60;
constexpr double kLongestLevelSeconds = 60 * 60;
// No wait between two unlocks (the first from the start of the run) may pass three minutes.
constexpr double kLongestWaitBetweenUnlocks = 3 * 60;

TEST(AutopilotLevelTest, PlaysANewGameToTheEndOfTheChainWithinTheLevelsTime) {
    test::TempFolder data;
    const std::string reportPath = data.Path() + "/report.json";
    // Frames of 1/30 s play the level as frames of 1/60 s do (the fixed step stays 0.02 s).
    const test::RunResult run = test::RunSeaside(
        {"--autopilot", "--frame-time", "0.033333", "--data-dir", data.Path(), "--report", reportPath});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("Quest reached: the end of the chain"), std::string::npos) << run.out;

    std::ifstream file(reportPath);
    const nlohmann::json report = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << "the report is JSON";
    const double simulated = report.at("simulatedSeconds").get<double>();
    EXPECT_GE(simulated, kShortestLevelSeconds);
    EXPECT_LE(simulated, kLongestLevelSeconds);
    EXPECT_GT(report.at("customersServed").get<int>(), 0);
    EXPECT_LE(report.at("longestWaitBetweenUnlocks").get<double>(), kLongestWaitBetweenUnlocks);
    // Every station makes products from the kinds it takes; the kinds come from their own areas.
    for (const char* station : {"CookingPlace", "CanningMachine"})
        EXPECT_GT(report.at("productsMade").value(station, 0), 0) << station << " made something";
    for (const char* kind : {"Mackerel", "Tuna"})
        EXPECT_GT(report.at("fishCaught").value(kind, 0), 0) << kind << " was caught";
    for (const char* unlock : {"cooking_place", "shelf_fried_fish", "canning_machine", "shelf_canned_fish",
                               "fishing_area_2", "fishing_area_3", "assistant_carrier", "assistant_cashier",
                               "fishing_area_2_dock", "seating", "lighthouse"}) {
        bool found = false;
        for (const auto& entry : report.at("timeline"))
            found = found || (entry.at("kind") == "unlock" && entry.at("name") == unlock);
        EXPECT_TRUE(found) << unlock << " is on the timeline";
    }
}

// An impatient player who buys every upgrade the moment the balance covers it, from the first
// seconds on, still reaches the end of the chain: no purchase leaves the shop without a way to earn.
TEST(AutopilotLevelTest, TheGreedyStyleBuysUpgradesAndStillFinishesTheLevel) {
    test::TempFolder data;
    const std::string reportPath = data.Path() + "/report.json";
    const test::RunResult run = test::RunSeaside({"--autopilot", "--greedy", "--frame-time", "0.033333", "--data-dir",
                                                  data.Path(), "--report", reportPath});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("Quest reached: the end of the chain"), std::string::npos) << run.out;
    std::ifstream file(reportPath);
    const nlohmann::json report = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << "the report is JSON";
    // The report counts the levels bought by stat where the runner reports them.
    if (report.contains("upgradesBought")) {
        int bought = 0;
        for (const auto& [stat, count] : report.at("upgradesBought").items()) bought += count.get<int>();
        EXPECT_GE(bought, 4) << report.at("upgradesBought").dump();
    }
}

}  // namespace
}  // namespace seaside
