#pragma once
// The real level played as a whole session through the joystick and the menus: walking the shop,
// trips to the first fishing area in the boat and back to the stop. Shared by the fish road's
// scenario tests.
#include <gtest/gtest.h>

#include <string>

#include "boat_level_world.h"
#include "engine/content/content.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/resource.h"
#include "game/economy/ui_stat_upgrade_menu.h"
#include "game/fishing/fish_spawner.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/gun.h"

namespace seaside::test {

class FishRoadLevelTest : public BoatLevelTest {
protected:
    void SetUp() override {
        BoatLevelTest::SetUp();
        if (HasFatalFailure()) return;
        FindBoatParts();
    }
    void FindBoatParts() {
        gun = At<Gun>("Level/BoatDock/Boat/Gun");
        hold = At<FishStack_Multi>("Level/BoatDock/Boat/Hull/Stack");
        coast = At<FishStack_Multi>("Level/Coast/Stack");
        area = At<FishSpawner>("Level/FishingArea1/Spawner");
        ASSERT_TRUE(gun && hold && coast && area);
    }

    static Resource& Money() { return *Content::Load<Resource>("assets/economy/money.json"); }

    // Walks onto the upgrade place, clicks the buy button of the menu's row labelled `label` and walks
    // off again toward the pier; true when the click went through.
    bool BuyAtTheUpgradePlace(const std::string& label) {
        // The stick is let go as the place takes the player in, or the player would walk off again.
        GameObject* upgradeCamera = SceneManager::ActiveScene()->Find("Level/UpgradePlace/UpgradeCamera");
        const Vector3 offset = PositionOf("Level/UpgradePlace") - PlayerFeet();
        HoldStick(glm::normalize(Vector2{offset.x, offset.z}));
        EXPECT_TRUE(SteerUntil(glm::normalize(Vector2{offset.x, offset.z}), glm::length(offset) / 4.0f,
                               [&] { return upgradeCamera->ActiveSelf(); }));
        ReleaseStick();
        StepSeconds(1);  // moved to the centre, the menu shown
        Button* buy = BuyButtonOf(label);
        EXPECT_NE(buy, nullptr) << "no menu row " << label;
        const bool bought = buy && buy->Click();
        Step();
        WalkTo({0, 0, 12});
        return bought;
    }
    static Button* BuyButtonOf(const std::string& label) {
        auto* menu = At<UI_StatUpgradeMenu>("UpgradeMenu");
        if (!menu || !menu->GetGameObject().ActiveInHierarchy()) return nullptr;
        for (const auto& item : menu->Items()) {
            Transform* row = item ? &item->GetTransform() : nullptr;
            Transform* text = row ? row->Find("Label") : nullptr;
            if (!text || text->GetGameObject().GetComponent<Text>()->GetText() != label) continue;
            Transform* button = row->Find("Buy");
            return button ? button->GetGameObject().GetComponent<Button>() : nullptr;
        }
        return nullptr;
    }

    bool HoldFull() const { return hold->ObjectCount() >= hold->Capacity(); }

    // Out from the stop to the first fishing area, centred at (-14, 42).
    void SailToTheFirstArea() {
        ASSERT_TRUE(SteerUntil({0, 1}, 10, [&] { return BoatAt().z > 40; }));
        ASSERT_TRUE(SteerUntil({-1, 0}, 10, [&] { return BoatAt().x < -11; }));
    }
    // Circles slowly over the area (fish shy away from a boat that waits) until `done` holds or
    // `rounds` are over, never leaving the area's water; `onFrame` runs after every frame.
    template <class Done, class OnFrame>
    bool FishUntil(int rounds, Done&& done, OnFrame&& onFrame) {
        const Vector2 legs[] = {{0, 0.6f}, {0.6f, 0}, {0, -0.6f}, {-0.6f, 0}};
        for (int leg = 0; leg < rounds * 4; ++leg) {
            const bool finished = SteerUntil(legs[leg % 4], 1.5f, [&] {
                onFrame();
                leftTheArea = leftTheArea || !area->IsPlayerInWater();
                return done();
            });
            if (finished) return true;
        }
        return false;
    }
    // Home: east to the pier's line, then south until the stop lets the player out; waits until
    // the hold is unloaded onto the coast.
    void SailHomeAndUnload() {
        ASSERT_TRUE(SteerUntil({1, 0}, 10, [&] { return BoatAt().x > -0.5f; }));
        ASSERT_TRUE(SteerUntil({0, -1}, 15, [&] { return !boat->HasDriverAboard(); }));
        MoveStick({0, 0});
        StepSeconds(hold->ObjectCount() * 0.15f + 1.5f);  // one fish per drop interval, then the last flight
        ReleaseStick();
        Step();
    }

    Gun* gun = nullptr;
    FishStack_Multi* hold = nullptr;
    FishStack_Multi* coast = nullptr;
    FishSpawner* area = nullptr;
    bool leftTheArea = false;
};

}  // namespace seaside::test
