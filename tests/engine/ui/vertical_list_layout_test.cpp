// The vertical list: rows from a template stack from the top down, hidden rows take no room, and the
// container can fit its height to the rows.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_list_layout.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Sets up a container with the list under test and a row template that lives in the template
// scene, then compares row positions and container height with sums worked out by hand. AddRow
// makes a row from the template and places it, so tops can be read straight away. After a row's
// size or activity changes, the tests call Layout before they read anything.
class VerticalListLayoutTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("ui");
        GameObject* container = GameObject::Create("List");
        containerRect = container->AddComponent<RectTransform>();
        list = container->AddComponent<VerticalListLayout>();
        list->SetSpacing(10);
        list->SetPadding(5);
        row = GameObject::CreateIn(SceneManager::TemplateScene(), "Row");
        row->AddComponent<RectTransform>()->SetSizeDelta({200, 40});
        row->AddComponent<Text>()->SetText("template");
    }
    static float Top(GameObject* object) { return object->GetComponent<RectTransform>()->AnchoredPosition().y; }

    RectTransform* containerRect = nullptr;
    VerticalListLayout* list = nullptr;
    GameObject* row = nullptr;
};

TEST_F(VerticalListLayoutTest, RowsFromATemplateStackDownInOrder) {
    GameObject* a = list->AddRow(*row);
    GameObject* b = list->AddRow(*row);
    GameObject* c = list->AddRow(*row);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(&a->GetTransform().Parent()->GetGameObject(), &list->GetGameObject());
    EXPECT_EQ(a->GetComponent<Text>()->GetText(), "template");
    // Y grows upwards, so tops are negative: -5 is the padding, and each further row sits 40 + 10
    // lower, at -55 and -105.
    EXPECT_FLOAT_EQ(Top(a), -5);
    EXPECT_FLOAT_EQ(Top(b), -55);
    EXPECT_FLOAT_EQ(Top(c), -105);
    const RectTransform* rect = c->GetComponent<RectTransform>();
    // The template sets no anchors or pivot, so these come from the list. With all three at top
    // centre, the anchored y measures from the container's top edge to the row's top edge.
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.5f, 1.0f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.5f, 1.0f));
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 1.0f));
}

TEST_F(VerticalListLayoutTest, HiddenRowsTakeNoRoomAndTheHeightFitsTheRows) {
    list->SetFitHeight(true);
    GameObject* a = list->AddRow(*row);
    GameObject* b = list->AddRow(*row);
    GameObject* c = list->AddRow(*row);
    c->GetComponent<RectTransform>()->SetSizeDelta({200, 60});
    list->Layout();
    EXPECT_FLOAT_EQ(containerRect->SizeDelta().y, 5 + 40 + 10 + 40 + 10 + 60 + 5);

    // Row c moves up into b's place, -5 - 40 - 10 = -55. The height loses b's 40 and one spacing,
    // going from 170 to 120.
    b->SetActive(false);
    list->Layout();
    EXPECT_FLOAT_EQ(Top(a), -5);
    EXPECT_FLOAT_EQ(Top(c), -55);
    EXPECT_FLOAT_EQ(containerRect->SizeDelta().y, 5 + 40 + 10 + 60 + 5);
}

}  // namespace
}  // namespace seaside
