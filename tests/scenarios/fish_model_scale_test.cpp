// The size a fish shows on the real level, played through the joystick: fish swim at their swimming
// size (the model holder's authored scale of 2 over a model of scale 1), and once caught, unloaded
// and picked up by the player they are carried at the model's own size.
#include <gtest/gtest.h>

#include "fish_road_level_world.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_object.h"
#include "game/stations/staff.h"

namespace seaside {
namespace {

using FishModelScaleTest = test::FishRoadLevelTest;

float ModelScale(const FishObject& fish) {
    const GameObject* model = fish.Model();
    return model ? model->GetTransform().LossyScale().x : 0.0f;
}

TEST_F(FishModelScaleTest, FishSwimAtTheirSwimmingSizeAndAreCarriedAtTheModelsOwn) {
    auto* staff = At<Staff>("Player");
    ASSERT_NE(staff, nullptr);
    Board();
    SailToTheFirstArea();
    int swimming = 0;
    for (const Fish* fish : FindObjectsOfType<Fish>()) {
        if (fish->IsCaught()) continue;
        ++swimming;
        EXPECT_NEAR(ModelScale(*fish->GetFishObject()), 2.0f, 1e-4f) << fish->GetGameObject().Name();
    }
    EXPECT_GT(swimming, 0) << "the area is stocked";

    EXPECT_TRUE(FishUntil(
        8, [&] { return HoldFull(); }, [] {}));
    StepSeconds(3);  // nets still out land their catch
    SailHomeAndUnload();
    WalkTo(PositionOf("Level/Coast"));
    StepSeconds(2);
    ASSERT_GT(staff->Stack()->ObjectCount(), 0);
    for (const Ref<FishObject>& carried : staff->Stack()->GetEveryObject())
        EXPECT_NEAR(ModelScale(*carried.Get()), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace seaside
