// What the draw list says about each record so a viewer need not look it up: the object a shape
// was drawn for, the input fields with their text, and where each canvas's records begin.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/click_targets.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

namespace seaside {
namespace {

class DrawListRecordsTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("records");
    }
    static GameObject* CanvasNamed(const char* name, int order) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->SetSortingOrder(order);
        return object;
    }
    template <class T>
    static T* Element(const char* name, GameObject* parent, const Vector2& anchored = {0, 0}) {
        GameObject* object = GameObject::Create(name, &parent->GetTransform());
        object->AddComponent<RectTransform>()->SetAnchoredPosition(anchored);
        return object->AddComponent<T>();
    }
};

// Skipped renderers (disabled, inactive, added and removed) must not shift which object a shape
// names: the viewer picks each shape's model by it.
TEST_F(DrawListRecordsTest, EachShapeNamesTheObjectItWasDrawnFor) {
    GameObject* boat = GameObject::Create("Boat");
    boat->AddComponent<ShapeRenderer>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<ShapeRenderer>();
    hidden->SetActive(false);
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<ShapeRenderer>()->SetEnabled(false);
    GameObject* fish = GameObject::Create("Fish", &boat->GetTransform());
    fish->AddComponent<ShapeRenderer>();
    Step();
    const auto& shapes = DrawList::Current().Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].object, boat);
    EXPECT_EQ(shapes[1].object, fish);

    Destroy(boat);  // takes the fish along
    GameObject* can = GameObject::Create("Can");
    can->AddComponent<ShapeRenderer>();
    hidden->SetActive(true);
    Step();
    ASSERT_EQ(DrawList::Current().Shapes().size(), 2u);
    for (const DrawShape& shape : DrawList::Current().Shapes())
        EXPECT_TRUE(shape.object == hidden || shape.object == can) << shape.object->Name();
    EXPECT_NE(DrawList::Current().Shapes()[0].object, DrawList::Current().Shapes()[1].object);
}

TEST_F(DrawListRecordsTest, InputFieldsAreListedWithTheirRectangleAndCurrentText) {
    GameObject* menu = CanvasNamed("Menu", 0);
    auto* scale = Element<InputField>("TimeScale", menu, {0, 200});
    scale->GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({180, 50});
    scale->SetTextWithoutNotify("1");
    auto* locked = Element<InputField>("Locked", menu, {0, -200});
    locked->SetInteractable(false);
    Element<InputField>("Off", menu)->SetEnabled(false);
    Step();
    const auto& fields = DrawList::Current().Fields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].field.Get(), scale);
    EXPECT_EQ(fields[0].min, Vector2(450, 1135));  // 180 × 50 around (540, 1160)
    EXPECT_EQ(fields[0].max, Vector2(630, 1185));
    ASSERT_NE(fields[0].text, nullptr);
    EXPECT_EQ(*fields[0].text, "1");
    EXPECT_TRUE(fields[0].interactable);
    EXPECT_EQ(fields[1].field.Get(), locked);
    EXPECT_FALSE(fields[1].interactable);

    scale->Type("2.5");
    Step();
    EXPECT_EQ(*DrawList::Current().Fields()[0].text, "2.5") << "the text of this frame, not the first one";
}

// A field is what a pointer finds at its place: a click on it presses no button drawn under it.
TEST_F(DrawListRecordsTest, AFieldOverAButtonTakesTheClick) {
    GameObject* menu = CanvasNamed("Menu", 0);
    auto* add = Element<Button>("Add", menu);
    int presses = 0;
    add->OnClick.AddListener(SubscriptionKey::Of(&presses), [&] { ++presses; });
    auto* amount = Element<InputField>("Amount", menu, {30, 0});  // covers the button's right part
    Step();
    EXPECT_EQ(ClickTargets::Current().ControlAt({580, 960}), amount);
    EXPECT_EQ(ClickTargets::Current().ControlAt({500, 960}), add);

    Input::State().Click({580, 960});
    Step();
    EXPECT_EQ(presses, 0);
    Input::State().Click({500, 960});
    Step();
    EXPECT_EQ(presses, 1);
}

// Canvases in drawing order (by sorting order, nested canvases with their outer one), each with
// where its images, texts and fields begin.
TEST_F(DrawListRecordsTest, EachCanvasSaysWhereItsRecordsBegin) {
    GameObject* debug = CanvasNamed("Debug", 100);
    Element<Image>("Panel", debug);
    Element<Text>("Fps", debug)->SetText("FPS: 60");
    Element<InputField>("Scale", debug);
    GameObject* hud = CanvasNamed("Hud", 0);
    Element<Image>("Bar", hud);
    Element<Image>("Icon", hud);
    Element<Text>("Money", hud);
    GameObject* inner = GameObject::Create("Inner", &hud->GetTransform());
    inner->AddComponent<Canvas>()->SetSortingOrder(500);
    Element<Text>("Level", inner);
    Step();
    const DrawList& list = DrawList::Current();
    const auto& canvases = list.Canvases();
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases[0].sortingOrder, 0);
    EXPECT_EQ(canvases[0].firstRect, 0u);
    EXPECT_EQ(canvases[0].firstText, 0u);
    EXPECT_EQ(canvases[0].firstField, 0u);
    EXPECT_EQ(canvases[1].sortingOrder, 100);
    EXPECT_EQ(canvases[1].firstRect, 2u);
    EXPECT_EQ(canvases[1].firstText, 2u) << "the inner canvas's text is the outer one's";
    EXPECT_EQ(canvases[1].firstField, 0u);
    ASSERT_EQ(list.Texts().size(), 3u);
    EXPECT_EQ(*list.Texts()[2].text, "FPS: 60");
    ASSERT_EQ(list.Fields().size(), 1u);

    debug->SetActive(false);
    Step();
    EXPECT_EQ(DrawList::Current().Canvases().size(), 1u);
}

}  // namespace
}  // namespace seaside
