// The pop-up menu's items gather at the collapse point and spread out by the spacing.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/guidance/display/ui_popup_menu.h"
#include "support/test_world.h"

namespace seaside::test {
namespace {

using PopupMenuTest = WorldTest;

// Builds a menu of three items inside an inactive root, activates it, then toggles it open and
// shut while stepping the world's clock. Positions are read at rest: straight after activation,
// and one second after each toggle. The items start at (500, 500), so finding them at the collapse
// point shows that the menu moved them there.
TEST_F(PopupMenuTest, ItemsExpandBySpacingAboveTheCollapsePointAndCollapseBack) {
    std::vector<RectTransform*> items;
    UI_PopupMenu* menu = nullptr;
    SceneManager::CreateScene("menu", [&](Scene&) {
        GameObject* root = GameObject::Create("Menu");
        // The root stays inactive until the references and spacing are set, so the menu is not
        // active with empty fields.
        root->SetActive(false);
        auto* point = GameObject::Create("Point", &root->GetTransform())->AddComponent<RectTransform>();
        point->SetAnchoredPosition({10, 20});
        auto* parent = GameObject::Create("Items", &root->GetTransform())->AddComponent<RectTransform>();
        for (int i = 0; i < 3; ++i) {
            items.push_back(GameObject::Create("Item", &parent->GetTransform())->AddComponent<RectTransform>());
            items.back()->SetAnchoredPosition({500, 500});
        }
        menu = root->AddComponent<UI_PopupMenu>();
        Registry::SetField(*menu, "_collapsePoint", Ref<RectTransform>(point));
        Registry::SetField(*menu, "_itemsParent", Ref<RectTransform>(parent));
        Registry::SetField(*menu, "_itemSpacing", Vector2(0, 120));
        root->SetActive(true);
        return true;
    });
    for (RectTransform* item : items) EXPECT_EQ(item->AnchoredPosition(), Vector2(10, 20)) << "collapsed at once";

    menu->ToggleState();
    EXPECT_TRUE(menu->Expanded());
    StepSeconds(1);
    // Item i rests i + 1 spacings above the point: y = 140, 260 and 380, so even the first leaves
    // it.
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(glm::distance(items[i]->AnchoredPosition(), Vector2(10, 20 + 120.0f * (i + 1))), 1e-3f) << i;

    menu->ToggleState();
    StepSeconds(1);
    for (RectTransform* item : items) EXPECT_LT(glm::distance(item->AnchoredPosition(), Vector2(10, 20)), 1e-3f);
}

}  // namespace
}  // namespace seaside::test
