// The controls a pointer can press, with their screen rectangles, and the clicks that press them:
// those of the last drawn frame, or, headless, those of the UI as it stands.
#include "engine/ui/click_targets.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "support/canvas_test.h"

namespace seaside {
namespace {

class ClickTargetsTest : public test::CanvasTest {
protected:
    static ClickTargets& Targets() { return ClickTargets::Current(); }
};

TEST_F(ClickTargetsTest, ListsEnabledButtonsAndTogglesOfActiveObjectsWithTheirRectangles) {
    auto* claim = Control<Button>("Claim", {0, 0});
    auto* sound = Control<Toggle>("Sound", {0, 300});
    Control<Button>("Disabled", {0, -300})->SetEnabled(false);
    Control<Button>("Hidden", {0, -600})->GetGameObject().SetActive(false);

    Step();
    const auto& controls = Targets().Controls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].control.Get(), claim);
    EXPECT_EQ(controls[0].min, Vector2(490, 910));  // 100 × 100 around the centre of 1080 × 1920
    EXPECT_EQ(controls[0].max, Vector2(590, 1010));
    EXPECT_EQ(controls[1].control.Get(), sound);
    EXPECT_EQ(controls[1].min.y, 1210);

    Destroy(&claim->GetGameObject());
    Step();
    ASSERT_EQ(Targets().Controls().size(), 1u);
    EXPECT_EQ(Targets().Controls()[0].control.Get(), sound);
}

// A click written between frames presses, in the next frame, the control the last frame drew
// topmost under it; once, and nothing where no control was drawn.
TEST_F(ClickTargetsTest, AClickPressesTheTopmostControlUnderItOnce) {
    auto* below = Control<Button>("Below", {0, 0});
    auto* above = Control<Button>("Above", {20, 0});  // overlaps Below, drawn after it
    int belowClicks = 0, aboveClicks = 0;
    below->OnClick.AddListener(SubscriptionKey::Of(&belowClicks), [&] { ++belowClicks; });
    above->OnClick.AddListener(SubscriptionKey::Of(&aboveClicks), [&] { ++aboveClicks; });
    Step();  // drawn once: the click is tested against what the player saw

    Input::State().Click({560, 960});  // inside both
    Input::State().Click({500, 960});  // inside Below only
    Input::State().Click({10, 10});    // nothing there
    Step();
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
    Step(3);
    EXPECT_EQ(aboveClicks + belowClicks, 2) << "a click presses in one frame only";
}

// What a pointer sees after a drawn frame is what that frame drew, until the next frame: a button
// that moves after the frame was drawn is still found where it was drawn.
TEST_F(ClickTargetsTest, ADrawnFrameKeepsItsControlsUntilTheNextFrame) {
    auto* button = Control<Button>("Buy", {0, 0});
    Step();
    button->GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 500});
    EXPECT_EQ(Targets().ControlAt({540, 960}), button) << "where the frame drew it";
    EXPECT_EQ(Targets().ControlAt({540, 1460}), nullptr);
    Step();
    EXPECT_EQ(Targets().ControlAt({540, 1460}), button) << "where the next frame drew it";
}

// Headless: nobody asks for frames and nothing is rendered; a click still presses the controls of
// the UI as it stands.
class HeadlessClicksTest : public ClickTargetsTest {
protected:
    void SetUp() override {
        ClickTargetsTest::SetUp();
        DrawFrames(false);
        button = Control<Button>("Buy", {0, 0});
        button->OnClick.AddListener(SubscriptionKey::Of(&clicks), [this] { ++clicks; });
    }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(HeadlessClicksTest, APointerSeesTheControlsOfTheUiAsItStands) {
    Step();
    ASSERT_EQ(Targets().Controls().size(), 1u);
    EXPECT_EQ(Targets().ControlAt({540, 960}), button);
    Input::State().Click({540, 960});
    Step();
    EXPECT_EQ(clicks, 1) << "a click presses a control no frame drew";

    button->GetGameObject().SetActive(false);
    Step();
    EXPECT_TRUE(Targets().Controls().empty()) << "the controls follow the UI after an undrawn frame";
    Input::State().Click({540, 960});
    Step();
    EXPECT_EQ(clicks, 1);
}

// The click is this frame's input, pressed in that frame's Input slot, though nothing but the button
// ever asked for the click targets (no draw list, no renderer).
TEST_F(HeadlessClicksTest, AClickIsPressedInTheFrameItIsWrittenFor) {
    Step();  // the world's first frame: the player sees the button
    Input::State().Click({540, 960});
    Step();
    EXPECT_EQ(clicks, 1);
    Input::State().Click({540, 960});
    Input::State().Click({540, 960});
    Step();
    EXPECT_EQ(clicks, 3) << "two clicks between frames press twice in the next one";
}

// A world torn down takes its controls with it: none of the old world is found under a pointer.
TEST_F(HeadlessClicksTest, AResetForgetsTheListedControls) {
    Step();
    ASSERT_EQ(Targets().ControlAt({540, 960}), button);
    Application::Reset();
    EXPECT_TRUE(Targets().Controls().empty());
    EXPECT_EQ(Targets().ControlAt({540, 960}), nullptr);
}

}  // namespace
}  // namespace seaside
