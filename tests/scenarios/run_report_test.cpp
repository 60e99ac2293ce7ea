// The run report of the real level, played by the autopilot through the joystick: money per block of
// time adds up to the money earned, the sounds, effects and haptics of the play log are counted
// when their events happen, and the upgrades bought are counted once each, by the greedy style
// right away and never again when a restart restores them from the save.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "apps/seaside/income_blocks.h"
#include "engine/io/json.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

struct ReportedRun {
    test::RunResult run;
    Json report;
};

ReportedRun RunWithReport(const test::TempFolder& folder, std::vector<std::string> arguments) {
    const std::string reportPath = folder.Path() + "/report.json";
    arguments.insert(arguments.end(), {"--autopilot", "--data-dir", folder.Path() + "/data", "--report", reportPath});
    ReportedRun result{test::RunSeaside(arguments), Json()};
    const JsonParseResult parsed = ParseJson(test::ReadBytes(reportPath));
    EXPECT_TRUE(parsed.error.empty()) << parsed.error << "\n" << result.run.err;
    result.report = parsed.value;
    return result;
}

long long Sum(const Json& counts) {
    long long sum = 0;
    for (const auto& [name, count] : counts.items()) sum += count.get<long long>();
    return sum;
}

long long CoinSounds(const Json& sounds) {
    long long coins = 0;
    for (const auto& [clip, count] : sounds.items())
        if (clip.find("coin_pickup") != std::string::npos) coins += count.get<long long>();
    return coins;
}

// "sounds: 12 (3 silent); haptics: 4 (1 not felt)" of the summary.
long long SummaryTotal(const std::string& out, const std::string& what) {
    std::smatch match;
    if (!std::regex_search(out, match, std::regex(what + ": ([0-9]+) \\("))) return -1;
    return std::stoll(match[1]);
}

int UpgradeEntries(const Json& report) {
    int entries = 0;
    for (const Json& entry : report["timeline"]) entries += entry["kind"] == "upgrade";
    return entries;
}

struct BudgetCase {
    const char* name;
    const char* frames;
    std::size_t blocks;
    bool collected;  // the autopilot has collected the first money pile
};

TEST(RunReportTest, MoneyPerBlockAddsUpAndEachSoundIsCountedWhenItsEventHappens) {
    const BudgetCase cases[] = {
        {"before the first pile", "30", 1, false},
        {"after the first pile", "300", 1, true},
        {"past the first block", "21000", 2, true},  // 350 s: a full block and one of 50 s
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const ReportedRun run = RunWithReport(folder, {"--frames", c.frames});
        const Json& report = run.report;
        ASSERT_TRUE(report.is_object()) << run.run.out;

        const Json& blocks = report["incomeByBlock"];
        ASSERT_EQ(blocks.size(), c.blocks) << blocks.dump();
        long long earned = 0;
        for (const Json& block : blocks) earned += block.get<long long>();
        EXPECT_EQ(earned, report["moneyEarned"].get<long long>());
        EXPECT_EQ(earned > 0, c.collected);
        if (c.blocks == 2) {
            EXPECT_NE(run.run.out.find("(the last block 50 s)"), std::string::npos) << run.run.out;
        }

        // Collecting a pile sounds the coin; nothing sounds it before.
        EXPECT_EQ(CoinSounds(report["soundsPlayed"]) > 0, c.collected) << report["soundsPlayed"].dump();
        EXPECT_EQ(report["effectsPlayed"].empty(), !c.collected) << report["effectsPlayed"].dump();
        // The report counts every record of the play log, as its summary does.
        EXPECT_EQ(Sum(report["soundsPlayed"]), SummaryTotal(run.run.out, "sounds"));
        EXPECT_EQ(Sum(report["hapticsPlayed"]), SummaryTotal(run.run.out, "haptics"));
        EXPECT_NE(run.run.out.find("Sounds played: "), std::string::npos);
        EXPECT_NE(run.run.out.find("Haptics played: "), std::string::npos);
    }
}

TEST(RunReportTest, TheGreedyStyleBuysAnUpgradeAtOnceWhereThePlainOneBuysNone) {
    test::TempFolder plainFolder, greedyFolder;
    // The upgrade place opens with the first shelf, about 16 s into a new game.
    const ReportedRun plain = RunWithReport(plainFolder, {"--frames", "1800"});
    const ReportedRun greedy = RunWithReport(greedyFolder, {"--frames", "1800", "--greedy"});

    EXPECT_EQ(Sum(plain.report["upgradesBought"]), 0) << plain.report["upgradesBought"].dump();
    EXPECT_EQ(UpgradeEntries(plain.report), 0);
    EXPECT_GE(Sum(greedy.report["upgradesBought"]), 1) << greedy.run.out;
    EXPECT_EQ(UpgradeEntries(greedy.report), Sum(greedy.report["upgradesBought"]));
    // Both list every stat the upgrade place sells, bought or not.
    EXPECT_FALSE(plain.report["upgradesBought"].empty());
    for (const auto& [stat, count] : plain.report["upgradesBought"].items())
        EXPECT_TRUE(greedy.report["upgradesBought"].contains(stat)) << stat;
    EXPECT_NE(greedy.run.out.find("  upgrade  "), std::string::npos) << "the text timeline names the purchase";
}

// A restart reads every bought level back from the save: that is no purchase.
TEST(RunReportTest, LevelsRestoredFromTheSaveAreNotCountedAsBought) {
    test::TempFolder folder;
    const ReportedRun run = RunWithReport(folder, {"--frames", "1800", "--greedy", "--restart-at-quests"});
    ASSERT_NE(run.run.out.find("start -> gameplay -> start -> gameplay"), std::string::npos) << run.run.out;

    const JsonParseResult save = ParseJson(test::ReadBytes(folder.Path() + "/data/SaveData"));
    ASSERT_TRUE(save.error.empty()) << save.error;
    long long savedLevels = 0;
    for (const auto& [group, stats] : save.value["gameData"]["statUpgradeData"]["Upgrades"].items()) savedLevels += Sum(stats);
    EXPECT_GE(savedLevels, 1) << "the greedy style bought something before the end";
    EXPECT_EQ(Sum(run.report["upgradesBought"]), savedLevels) << run.report["upgradesBought"].dump();
    EXPECT_EQ(UpgradeEntries(run.report), savedLevels);
}

struct IncomeCase {
    const char* name;
    std::vector<std::pair<double, long long>> frames;  // {time after the frame, money collected so far}
    double end;
    std::vector<long long> blocks;
    double lastBlockSeconds;
};

TEST(IncomeBlocksTest, TheFrameReachingABlocksEndCountsInItAndTheLastBlockMayBeShort) {
    const IncomeCase cases[] = {
        {"no time passed", {}, 0, {}, 300},
        {"one short block", {{10, 5}, {20, 7}}, 20, {7}, 20},
        {"ends at a block's end", {{299.5, 10}, {300, 12}}, 300, {12}, 300},
        {"money of the frame at the end counts in the block it ends",
         {{299.5, 10}, {300.5, 12}, {450, 30}},
         450,
         {12, 18},
         150},
        {"a block without income", {{100, 4}, {600, 4}, {610, 9}}, 610, {4, 0, 5}, 10},
    };
    for (const IncomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        app::IncomeBlocks income(c.end);
        for (const auto& [time, collected] : c.frames) income.AfterFrame(time, collected);
        income.Finish(c.end, c.frames.empty() ? 0 : c.frames.back().second);
        EXPECT_EQ(income.Blocks(), c.blocks);
        if (!c.blocks.empty()) {
            EXPECT_DOUBLE_EQ(income.LastBlockSeconds(), c.lastBlockSeconds);
        }
    }
}

}  // namespace
}  // namespace seaside
