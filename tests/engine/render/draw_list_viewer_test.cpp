// What the draw list gives a viewer beyond shapes and UI: the texts that float over the world,
// listed only while a viewer wants them, and nothing for frames nobody asked to draw.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/draw/draw_list.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/canvas_test.h"

namespace seaside {
namespace {

using DrawListViewerTest = test::CanvasTest;

// The canvas label holds the test for double listing: it appears once in Texts() and must stay out
// of WorldTexts(). The deactivated IdleText must be missing too, so one world text is expected out
// of three Text components.
TEST_F(DrawListViewerTest, WorldTextsAreListedOnlyWhileWantedAndNeverTwice) {
    GameObject* plus = GameObject::Create("PlusText");
    plus->GetTransform().SetPosition({1, 2, 3});
    plus->AddComponent<Text>()->SetText("+5");
    plus->AddComponent<Image>()->SetSprite("banknote");
    GameObject* idle = GameObject::Create("IdleText");
    idle->AddComponent<Text>()->SetText("+9");
    idle->SetActive(false);
    Control<Text>("Label", {0, 0})->SetText("42");  // a canvas text is a UI text, not a world text

    Step();
    EXPECT_TRUE(DrawList::Current().WorldTexts().empty()) << "nobody asked for them";

    // The wish has to be set before the step, because the list is filled in that step's render
    // phase.
    DrawList::Current().SetWorldTextsWanted(true);
    Step();
    const auto& texts = DrawList::Current().WorldTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(*texts[0].text, "+5");
    EXPECT_EQ(texts[0].position, Vector3(1, 2, 3));
    // The asserts on the size and on this pointer end the test before an index or dereference that
    // would crash it.
    ASSERT_NE(texts[0].sprite, nullptr);
    EXPECT_EQ(*texts[0].sprite, "banknote");
    ASSERT_EQ(DrawList::Current().Texts().size(), 1u);

    Application::Reset();
    EXPECT_FALSE(DrawList::Current().WorldTextsWanted()) << "a fresh world starts without the walk";
}

// No Canvas stands above the bubble, so its UI is listed in the world. The topmost RectTransform
// gives the anchor, here the head at (4, 0, 2) plus the local (0, 2.5, 0), and min and max are
// offsets from that anchor in metres.
TEST_F(DrawListViewerTest, WorldSpaceUiIsPlacedInMetresAroundItsRoot) {
    // A bubble over a head: a 1.2 × 0.6 m panel with an icon on its left and a count on its right.
    GameObject* head = GameObject::Create("Head");
    head->GetTransform().SetPosition({4, 0, 2});
    GameObject* bubble = GameObject::Create("Bubble", &head->GetTransform());
    bubble->GetTransform().SetLocalPosition({0, 2.5f, 0});
    bubble->AddComponent<RectTransform>()->SetSizeDelta({1.2f, 0.6f});
    bubble->AddComponent<Image>();
    GameObject* icon = GameObject::Create("Icon", &bubble->GetTransform());
    auto* iconRect = icon->AddComponent<RectTransform>();
    // The centre at x = -0.3 with half a width of 0.25 gives the icon the span -0.55 to -0.05.
    iconRect->SetAnchoredPosition({-0.3f, 0});
    iconRect->SetSizeDelta({0.5f, 0.5f});
    icon->AddComponent<Image>()->SetSprite("fish");
    GameObject* amount = GameObject::Create("Amount", &bubble->GetTransform());
    auto* amountRect = amount->AddComponent<RectTransform>();
    // The centre at x = 0.3 with half a width of 0.3 gives the count the span 0 to 0.6.
    amountRect->SetAnchoredPosition({0.3f, 0});
    amountRect->SetSizeDelta({0.6f, 0.5f});
    amount->AddComponent<Text>()->SetText("1 / 3");
    DrawList::Current().SetWorldTextsWanted(true);

    Step();
    const auto& rects = DrawList::Current().WorldRects();
    // The two rectangles are the panel's and the icon's images, parent before child; the count has
    // no image and is found among the world texts.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].anchor, Vector3(4, 2.5f, 2));
    EXPECT_NEAR(rects[0].min.x, -0.6f, 1e-5f);
    EXPECT_NEAR(rects[0].max.y, 0.3f, 1e-5f);
    EXPECT_EQ(rects[1].anchor, Vector3(4, 2.5f, 2)) << "children share their root's anchor";
    EXPECT_NEAR(rects[1].min.x, -0.55f, 1e-5f);
    EXPECT_NEAR(rects[1].max.x, -0.05f, 1e-5f);
    EXPECT_EQ(*rects[1].sprite, "fish");
    const auto& texts = DrawList::Current().WorldTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].position, Vector3(4, 2.5f, 2));
    EXPECT_NEAR(texts[0].min.x, 0, 1e-5f);
    EXPECT_NEAR(texts[0].max.x, 0.6f, 1e-5f);

    // Only the root of the bubble is switched off, yet the icon and the count must go from the
    // lists with it.
    bubble->SetActive(false);
    Step();
    EXPECT_TRUE(DrawList::Current().WorldRects().empty());
    EXPECT_TRUE(DrawList::Current().WorldTexts().empty());
}

}  // namespace
}  // namespace seaside

namespace seaside {
namespace {

// Headless: nobody asks for frames, so the render phase lists nothing.
class UndrawnFramesTest : public test::WorldTest {
protected:
    // The crate has an enabled renderer in an active object, so an empty shape list can only mean
    // that no frame was listed, not that there was nothing to draw.
    void SetUp() override {
        WorldTest::SetUp();
        DrawFrames(false);
        SceneManager::CreateScene("undrawn");
        GameObject* crate = GameObject::Create("Crate");
        crate->AddComponent<ShapeRenderer>();
    }
};

TEST_F(UndrawnFramesTest, OnlyARequestedFrameIsListed) {
    // The frame number is compared with this starting value, so the test does not depend on how
    // many frames were listed before it.
    const std::uint64_t drawn = DrawList::Current().Frame();
    Step(2);
    EXPECT_TRUE(DrawList::Current().Shapes().empty()) << "no frame was asked for";
    EXPECT_EQ(DrawList::Current().Frame(), drawn);

    // One request pays for one step: the number rises by one and the request is used up, so the
    // two steps that follow leave the number where it is.
    DrawList::Current().RequestFrame();
    Step();
    EXPECT_EQ(DrawList::Current().Shapes().size(), 1u);
    EXPECT_EQ(DrawList::Current().Frame(), drawn + 1);
    EXPECT_FALSE(DrawList::Current().FrameRequested()) << "a request is for one frame";
    Step(2);
    EXPECT_EQ(DrawList::Current().Frame(), drawn + 1) << "later frames were not asked for";
}

}  // namespace
}  // namespace seaside
