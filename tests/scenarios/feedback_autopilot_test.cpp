// A whole new game played by the autopilot sounds every clip of the audio database and plays every
// effect of the effect database at least once: nothing the databases hold is left unwired in the
// level.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/content/content.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file, nullptr, false);
}

TEST(FeedbackAutopilotTest, ANewGamePlaysEveryClipAndEveryEffectOfTheDatabases) {
    test::TempFolder data;
    const std::string reportPath = data.Path() + "/report.json";
    const test::RunResult run = test::RunSeaside(
        {"--autopilot", "--frame-time", "0.033333", "--data-dir", data.Path(), "--report", reportPath});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const nlohmann::json report = ReadJson(reportPath);
    ASSERT_FALSE(report.is_discarded()) << "the report is JSON";

    const std::string content = Content::DefaultDirectory();
    const nlohmann::json clips = ReadJson(content + "/assets/audio/audio_clips.json");
    ASSERT_FALSE(clips.is_discarded());
    for (const nlohmann::json& entry : clips["fields"]["_entries"]) {
        // A clip is named by its content path in the report ("assets/audio/clips/splash.json").
        std::string clip = entry["Clip"].get<std::string>();
        clip.erase(0, clip.find(':') + 1);
        EXPECT_GT(report["soundsPlayed"].value(clip, 0), 0) << entry["Key"] << " never sounded";
    }
    EXPECT_GT(report["soundsPlayed"].value("assets/audio/clips/bgm.json", 0), 0) << "the music plays";

    const nlohmann::json effects = ReadJson(content + "/assets/effects/playables.json");
    ASSERT_FALSE(effects.is_discarded());
    ASSERT_FALSE(effects["fields"]["_entries"].empty());
    for (const nlohmann::json& entry : effects["fields"]["_entries"]) {
        const std::string id = entry["Key"].get<std::string>();
        EXPECT_GT(report["effectsPlayed"].value(id, 0), 0) << id << " never played";
    }
    EXPECT_FALSE(report["hapticsPlayed"].empty());
}

}  // namespace
}  // namespace seaside
