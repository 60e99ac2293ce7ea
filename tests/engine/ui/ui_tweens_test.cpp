// The UI's tweens: an image's or a text's alpha, an image's fill and an anchored position.
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace seaside {
namespace {

using test::TweenTest;

// Starts four linear tweens on components of one object and compares the values with hand-computed
// ones midway and after the end, then checks that destroying a component ends the tween driving
// it.
TEST_F(TweenTest, UiTweensDriveAlphaFillAndAnchoredPosition) {
    auto* image = object->AddComponent<Image>();
    auto* text = object->AddComponent<Text>();
    auto* rect = object->AddComponent<RectTransform>();
    image->SetFillAmount(0.0f);
    Tweens::Fade(*image, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(*text, 0.25f, 0.5f).SetEase(Ease::Linear);
    Tweens::FillAmount(*image, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::AnchorPos(*rect, {100, -40}, 0.5f).SetEase(Ease::Linear);
    StepSeconds(0.25f);
    // Half of 0.5 s has passed: the image's alpha went from 1 to 0.5, the text's from 1 to 1 -
    // 0.75 * 0.5 = 0.625.
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(text->Alpha(), 0.625f, 1e-4f);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 50.0f, 1e-3f);
    StepSeconds(0.3f);
    // At 0.55 s the 0.5 s tweens are over, so the targets must be met exactly, without overshoot.
    EXPECT_EQ(image->Alpha(), 0.0f);
    EXPECT_EQ(text->Alpha(), 0.25f);
    EXPECT_EQ(image->GetColor().r, 1.0f);  // only the alpha fades
    EXPECT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(100, -40));
}

TEST_F(TweenTest, AUiTweenDiesWithItsElement) {
    auto* image = object->AddComponent<Image>();
    Tween fade = Tweens::Fade(*image, 0.0f, 1.0f);
    Step();
    Destroy(image);
    Step();
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace seaside
