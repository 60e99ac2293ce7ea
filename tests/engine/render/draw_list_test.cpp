// The draw list of a frame: every drawn shape with its world pose, size and colour, then the UI's
// rectangles and texts in screen pixels.
#include "engine/draw/draw_list.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

namespace seaside {
namespace {

class DrawListTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("drawn");
        DrawList::Current();  // the driver asks for the list before the frames it reads
    }
};

TEST_F(DrawListTest, ListsDrawnShapesWithPoseSizeAndMaterialColour) {
    Material red;
    red.SetVector(ShapeRenderer::ColorProperty, {1, 0, 0, 1});
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({1, 2, 3});
    crate->GetTransform().SetLocalScale({2, 2, 2});
    auto* shape = crate->AddComponent<ShapeRenderer>();
    shape->SetShape(ShapeType::Cylinder);
    shape->SetSize({1, 3, 1});
    shape->SetOffset({0, 0.5f, 0});
    shape->SetSharedMaterial(&red);
    GameObject::Create("Hidden")->AddComponent<ShapeRenderer>()->SetEnabled(false);
    auto* plain = GameObject::Create("Plain")->AddComponent<ShapeRenderer>();
    plain->GetGameObject().SetActive(false);

    Step();
    const auto& shapes = DrawList::Current().Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].shape, ShapeType::Cylinder);
    EXPECT_EQ(shapes[0].position, Vector3(1, 3, 3));
    EXPECT_EQ(shapes[0].scale, Vector3(2, 6, 2));
    EXPECT_EQ(shapes[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(shapes[0].material, &red);

    plain->GetGameObject().SetActive(true);
    Step();
    ASSERT_EQ(DrawList::Current().Shapes().size(), 2u);
    EXPECT_EQ(DrawList::Current().Shapes()[1].color, Color{}) << "no material: white";
}

TEST_F(DrawListTest, ListsUiRectanglesAndTextsInScreenPixels) {
    GameObject* canvas = GameObject::Create("HUD");
    canvas->AddComponent<Canvas>();
    GameObject* badge = GameObject::Create("Badge", &canvas->GetTransform());
    auto* rect = badge->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({120, -60});
    badge->AddComponent<Image>();
    GameObject* label = GameObject::Create("Label", &badge->GetTransform());
    label->AddComponent<RectTransform>();  // 100 × 100 around the badge's centre
    label->AddComponent<Text>()->SetText("42");

    Step();
    const DrawList& list = DrawList::Current();
    ASSERT_EQ(list.Rects().size(), 1u);
    EXPECT_EQ(list.Rects()[0].min, Vector2(70, 1835));  // pivot (0.5, 0.5) at (120, 1920 - 60)
    EXPECT_EQ(list.Rects()[0].max, Vector2(170, 1885));
    ASSERT_EQ(list.Texts().size(), 1u);
    EXPECT_EQ(*list.Texts()[0].text, "42");
    EXPECT_EQ(list.Texts()[0].min, Vector2(70, 1810));
}

// A canvas is drawn wherever it hangs (under a camera, a level object), once, with the canvases
// nested in it; roots draw in ascending sorting order, equal orders in scene order.
TEST_F(DrawListTest, DrawsEveryOutermostCanvasOnceInSortingOrder) {
    auto canvasWithText = [](const char* name, Transform* parent, int order) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<Canvas>()->SetSortingOrder(order);
        object->AddComponent<Text>()->SetText(name);
        return object;
    };
    GameObject* camera = GameObject::Create("Camera");
    canvasWithText("Menu", &camera->GetTransform(), 5);
    GameObject* hud = canvasWithText("HUD", nullptr, 0);
    canvasWithText("Inner", &hud->GetTransform(), -9);
    canvasWithText("Popup", nullptr, 5);
    canvasWithText("Off", nullptr, 0)->GetComponent<Canvas>()->SetEnabled(false);

    Step();
    std::vector<std::string> drawn;
    for (const DrawText& text : DrawList::Current().Texts()) drawn.push_back(*text.text);
    EXPECT_EQ(drawn, (std::vector<std::string>{"HUD", "Inner", "Menu", "Popup"}));
}

}  // namespace
}  // namespace seaside
