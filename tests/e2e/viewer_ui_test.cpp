// The viewer's drawn UI and its command line, end to end under a private X server: every control
// shows at its click area (its pixels differ from the world drawn behind it), no text leaves the
// window, every sprite is drawn as a picture (not one flat colour), the autopilot plays through the
// viewer's input to its first unlock, and what the viewer cannot do is refused.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "e2e/viewer_fixture.h"

namespace seaside::test {
namespace {

struct LaidOut {
    std::string kind;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string name;
};

std::vector<LaidOut> ReadLayout(const std::string& path) {
    std::vector<LaidOut> items;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        LaidOut item;
        fields >> item.kind >> item.x0 >> item.y0 >> item.x1 >> item.y1;
        std::getline(fields >> std::ws, item.name);
        items.push_back(item);
    }
    return items;
}

int Difference(const unsigned char* a, const unsigned char* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// What one capture drew, checked against the world behind it.
struct DrawnCounts {
    int controls = 0, sprites = 0, texts = 0;
    std::vector<std::string> textNames;
};

class ViewerUiTest : public ViewerTest {
protected:
    // Captures the last of `frames` frames (with `extra` options) and checks every laid-out item:
    // a control's click area mostly differs from the world behind it, a text stays in the window,
    // a sprite is not one flat colour.
    DrawnCounts CaptureAndCheck(int frames, const std::vector<std::string>& extra = {}) {
        const std::string shot = Path("ui.png"), world = Path("world.png"), layout = Path("layout.txt");
        std::vector<std::string> options{"--frames", std::to_string(frames), "--frame-time", "0.0166667", "--screenshot",
                                         shot, "--world-screenshot", world, "--layout", layout};
        options.insert(options.end(), extra.begin(), extra.end());
        DrawnCounts counts;
        EXPECT_EQ(RunViewer(options), 0) << Log();
        const Picture ui = Load(shot), behind = Load(world);
        EXPECT_TRUE(ui.pixels && behind.pixels) << Log();
        if (!ui.pixels || !behind.pixels) return counts;
        for (const LaidOut& item : ReadLayout(layout)) {
            SCOPED_TRACE(item.kind + " " + item.name + " at " + std::to_string(item.x0) + "," + std::to_string(item.y0));
            const int x0 = std::clamp(item.x0, 0, kWidth - 1), x1 = std::clamp(item.x1, x0 + 1, kWidth);
            const int y0 = std::clamp(item.y0, 0, kHeight - 1), y1 = std::clamp(item.y1, y0 + 1, kHeight);
            const int area = (x1 - x0) * (y1 - y0);
            if (item.kind == "control") {
                ++counts.controls;
                const int changed = ui.Count(x0, y0, x1, y1, [&](const unsigned char* p) {
                    const auto offset = p - ui.pixels.get();
                    return Difference(p, behind.pixels.get() + offset) > 60;
                });
                EXPECT_GT(changed * 2, area) << "the control's click area mostly shows the world behind it";
            } else if (item.kind == "text") {
                ++counts.texts;
                counts.textNames.push_back(item.name);
                EXPECT_GE(item.x0, 0);
                EXPECT_GE(item.y0, 0);
                EXPECT_LE(item.x1, kWidth);
                EXPECT_LE(item.y1, kHeight);
            } else if (item.kind == "sprite") {
                ++counts.sprites;
                const unsigned char* first = ui.At(x0, y0);
                const unsigned char* centre = ui.At((x0 + x1) / 2, (y0 + y1) / 2);
                const int unlike = ui.Count(x0, y0, x1, y1, [&](const unsigned char* p) {
                    return Difference(p, first) > 60 && Difference(p, centre) > 60;
                });
                EXPECT_GT(unlike, 0) << "the sprite " << item.name << " is one flat colour";
            }
        }
        return counts;
    }
    static bool Shows(const DrawnCounts& counts, const std::string& prefix) {
        return std::any_of(counts.textNames.begin(), counts.textNames.end(),
                           [&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
    }
};

// One capture of a new game's first two seconds checks the whole HUD against the world behind it.
TEST_F(ViewerUiTest, EveryControlTextAndSpriteOfTheHudIsDrawnInsideTheWindow) {
    const DrawnCounts counts = CaptureAndCheck(120);
    EXPECT_GT(counts.controls, 0) << "the HUD's quest panel has a button";
    EXPECT_GT(counts.sprites, 0) << "the HUD shows the money icon";
    EXPECT_GT(counts.texts, 0);
}

// The debug menu, opened with F1 as a player would: its buttons and its text fields show at their
// click areas, the fields with the text they hold, and the frame rate line once it was counted.
TEST_F(ViewerUiTest, TheDebugMenuShowsItsFieldsButtonsAndFrameRate) {
    const DrawnCounts hud = CaptureAndCheck(90);
    const DrawnCounts menu = CaptureAndCheck(90, {"--press", "F1@10"});
    EXPECT_GE(menu.controls, hud.controls + 8) << "time scale field and +1, two amounts with Add, Reload, Clear";
    EXPECT_TRUE(Shows(menu, "FPS: ")) << "the frame rate line";
    EXPECT_TRUE(Shows(menu, "1")) << "the time scale field's text";
    const auto hundreds = [](const DrawnCounts& c) { return std::count(c.textNames.begin(), c.textNames.end(), "100"); };
    EXPECT_EQ(hundreds(menu) - hundreds(hud), 2) << "each amount field's text (a price in the world may say 100 too)";
}

TEST_F(ViewerUiTest, TheAutopilotPlaysThroughTheViewerToItsFirstUnlock) {
    ASSERT_EQ(RunViewer({"--autopilot", "--frames", "700", "--frame-time", "0.0166667"}, std::chrono::seconds(90)), 0)
        << Log();
    const std::string log = Log();
    const std::size_t unlocks = log.find("unlocks: ");
    ASSERT_NE(unlocks, std::string::npos) << log;
    EXPECT_NE(log.compare(unlocks, 13, "unlocks: none"), 0) << log;
}

TEST_F(ViewerUiTest, OptionsOnlyTheHeadlessRunnerTakesAreRefused) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--check"}, {"--record", "tape.json"}, {"--report", "report.json"},
          {"--replay", "tape.json"}, {"--hash-every", "10"}, {"--autopilot", "--restart-at-quests"}, {"--frobnicate"}}) {
        SCOPED_TRACE(options.front());
        EXPECT_EQ(RunViewer(options, std::chrono::seconds(20)), 2) << Log();
    }
}

TEST(ViewerWithoutDisplay, SaysSoAndStopsAtOnce) {
    TempFolder folder;
    const std::string log = (std::filesystem::path(folder.Path()) / "viewer.log").string();
    // No DISPLAY: the child starts from this environment with the display variables removed.
    const pid_t viewer = Spawn({SEASIDE_VIEWER_EXECUTABLE, "--data-dir", folder.Path() + "/data"},
                               {"DISPLAY=", "WAYLAND_DISPLAY="}, log);
    const std::optional<int> code = WaitFor(viewer, std::chrono::seconds(10));
    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(code, 2) << text;
    EXPECT_NE(text.find("no display"), std::string::npos) << text;
}

}  // namespace
}  // namespace seaside::test
