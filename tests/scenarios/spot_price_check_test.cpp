// The content check on a copy of the level whose unlock spot costs less than nothing: refused
// (exit 3), naming the spot's unlockable and the price; a free spot is a price like any other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/seaside/command_line.h"
#include "engine/content/content.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

struct PriceCase {
    int price;
    int exitCode;
};

class SpotPriceCheckTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(SpotPriceCheckTest, RefusesOnlyAPriceBelowZero) {
    const PriceCase& c = GetParam();
    test::TempFolder temp;
    const fs::path content = fs::path(temp.Path()) / "content";
    fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
    test::WriteBytes((content / "assets/carry/prices/spot_benches.json").string(),
                     R"({ "type": "IntAsset", "fields": { "_value": )" + std::to_string(c.price) + " } }");

    const test::RunResult run = test::RunSeaside({"--check", "--content", content.string()});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    const bool named = (run.out + run.err).find("the spot unlocking \"benches\" costs " + std::to_string(c.price)) !=
                       std::string::npos;
    EXPECT_EQ(named, c.price < 0) << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(Prices, SpotPriceCheckTest,
                         ::testing::Values(PriceCase{-5, app::ExitContent}, PriceCase{0, 0}, PriceCase{460, 0}));

}  // namespace
}  // namespace seaside
