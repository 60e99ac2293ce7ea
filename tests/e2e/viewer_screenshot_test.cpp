// The viewer end to end: under a private X server with Mesa's software renderer it plays the level for
// a few hundred frames while a scripted finger walks the player about, writes a screenshot and closes
// (which saves). A fixed frame time makes the 240 frames four seconds of play on any machine. The
// picture must show the world, the HUD's money text and the player in the middle.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "e2e/viewer_fixture.h"

namespace seaside::test {
namespace {

using ViewerScreenshotTest = ViewerTest;

bool Orange(const unsigned char* p) {  // the player's colour under any light: red over green over blue
    const int r = p[0], g = p[1], b = p[2];
    return r > 80 && r > g + 20 && g > b + 25 && g * 100 > r * 45 && g * 100 < r * 80;
}

TEST_F(ViewerScreenshotTest, ShowsTheLevelTheHudAndThePlayerThenSavesOnClose) {
    {
        std::ofstream script(Path("walk.txt"));
        script << "0.5 0 1\n2 1 0\n3 release\n";
    }
    const std::string shot = Path("shot.png");
    ASSERT_EQ(RunViewer({"--frames", "240", "--frame-time", "0.0166667", "--screenshot", shot, "--input-script",
                         Path("walk.txt"), "--probe", "Player/Model"}),
              0)
        << Log();

    Picture picture;
    int channels = 0;
    picture.pixels.reset(stbi_load(shot.c_str(), &picture.width, &picture.height, &channels, 3));
    ASSERT_TRUE(picture.pixels) << "no readable screenshot at " << shot << "\n" << Log();
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);

    // Not blank: much of the picture differs from its corner, in many shades.
    const unsigned char* corner = picture.At(kWidth - 1, kHeight - 1);
    const int differing = picture.Count(0, 0, kWidth, kHeight, [&](const unsigned char* p) {
        return std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]) > 30;
    });
    EXPECT_GT(differing, kWidth * kHeight / 5);

    // The money display at the top left (authored at 120, 60 from the corner of a 1920 high screen):
    // its amount is light text with a dark shadow.
    const int light = picture.Count(15, 0, 110, 65, [](const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
    const int dark = picture.Count(15, 0, 110, 65, [](const unsigned char* p) { return p[0] < 60 && p[1] < 60 && p[2] < 60; });
    EXPECT_GT(light, 15) << "no text in the money display";
    EXPECT_GT(dark, 5) << "no text in the money display";

    // The player is where the game's camera puts it (the viewer projects it for us), in the player's
    // colour, and the camera keeps it in the middle of the screen's width, below the centre.
    float px = -1, py = -1;
    const std::string log = Log();
    const std::size_t probe = log.find("probe Player/Model at ");
    ASSERT_NE(probe, std::string::npos) << log;
    std::istringstream(log.substr(probe + 22)) >> px >> py;
    EXPECT_GT(px, kWidth * 0.3f);
    EXPECT_LT(px, kWidth * 0.7f);
    EXPECT_GT(py, kHeight * 0.5f);
    EXPECT_LT(py, kHeight * 0.98f);
    const int x = static_cast<int>(px), y = static_cast<int>(py), r = kWidth / 20;
    EXPECT_GT(picture.Count(std::max(x - r, 0), std::max(y - r, 0), std::min(x + r, kWidth), std::min(y + r, kHeight), Orange),
              r * r)
        << "not the player's colour where the player is, around " << x << ", " << y;

    // Closing the window saved the game into the data folder.
    bool saved = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Path("data")))
        saved = saved || (entry.is_regular_file() && entry.file_size() > 0 && entry.path().extension() != ".lock");
    EXPECT_TRUE(saved) << "nothing was saved when the window closed\n" << Log();
}

TEST_F(ViewerScreenshotTest, BrokenContentStopsBeforeAnyWindowWithTheContentExitCode) {
    std::filesystem::create_directories(Path("content"));
    std::ofstream(Path("content/build.json")) << "{ \"scenes\": [ ";
    EXPECT_EQ(RunViewer({"--content", Path("content"), "--frames", "5"}), 3) << Log();
    EXPECT_NE(Log().find("build.json"), std::string::npos) << Log();
}

}  // namespace
}  // namespace seaside::test
