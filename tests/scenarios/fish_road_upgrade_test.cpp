// A gun upgrade bought at the upgrade place between two trips, through its menu: the very next fish
// the gun targets is caught sooner, with no restart in between. The price is paid from a balance
// set on the money resource.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/io/json.h"
#include "fish_road_level_world.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_type.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

// Frames from the moment the gun takes aim at a fish with no progress until that fish is caught,
// counting only aims the fish never escaped from; the quickest such catch.
class CatchClock {
public:
    explicit CatchClock(const Gun& gun) : _gun(gun) {}
    void Frame() {
        ++_frame;
        std::erase_if(_aims, [&](const std::pair<Ref<Fish>, int>& aim) {
            const Fish* fish = aim.first.Get();
            if (!fish) return true;
            if (fish->IsCaught()) {
                _fastest = std::min(_fastest, _frame - aim.second);
                ++_timed;
                return true;
            }
            return fish->GetGun() != &_gun;  // it swam off: not a whole catch
        });
        for (const Ref<Fish>& listed : _gun.Fishes()) {
            Fish* fish = listed.Get();
            if (!fish || fish->GetGun() != &_gun || fish->IsCaught() || fish->Timer() > kFreshProgress)
                continue;
            if (std::none_of(_aims.begin(), _aims.end(),
                             [&](const auto& aim) { return aim.first.Get() == fish; }))
                _aims.emplace_back(fish, _frame);
        }
    }
    int TimedCatches() const { return _timed; }
    float FastestSeconds() const { return _fastest / 60.0f; }

private:
    static constexpr float kFreshProgress = 0.05f;  // at most about one frame of progress
    const Gun& _gun;
    std::vector<std::pair<Ref<Fish>, int>> _aims;
    int _frame = 0;
    int _fastest = INT_MAX;
    int _timed = 0;
};

class FishRoadUpgradeTest : public test::FishRoadLevelTest {
protected:
    // The upgrade place opens once the first earning chain stands.
    std::vector<std::string> UnlockedAtStart() const override { return {"cooking_place", "shelf_fried_fish"}; }
};

// The price of the gun's second level, as the content sets it.
int GunLevelTwoPrice() {
    const Json ladder = Json::parse(test::ReadBytes(Content::DefaultDirectory() + "/assets/economy/gun_stat_upgrades.json"));
    return ladder["fields"]["_upgrades"][0]["_upgrades"][1]["_price"]["_amount"].get<int>();
}

TEST_F(FishRoadUpgradeTest, AGunUpgradeBoughtBetweenTripsShortensTheNextCatch) {
    const float catchDuration =
        Content::Load<FishType>("assets/fishing/kinds/mackerel.json")->CatchDuration();
    Money().SetAmount(1000);

    const auto trip = [&](CatchClock& clock) {
        Board();
        SailToTheFirstArea();
        EXPECT_TRUE(FishUntil(
            6, [&] { return clock.TimedCatches() >= 2; }, [&] { clock.Frame(); }));
        SailHomeAndUnload();
    };
    CatchClock before(*gun);
    trip(before);
    ASSERT_GE(before.TimedCatches(), 2);
    EXPECT_NEAR(before.FastestSeconds(), catchDuration, 0.1f) << "the first gun";

    ASSERT_TRUE(BuyAtTheUpgradePlace("Net Gun"));
    EXPECT_EQ(Money().Amount(), 1000 - GunLevelTwoPrice());
    EXPECT_FLOAT_EQ(gun->Multiplier(), 1.5f);

    CatchClock after(*gun);
    trip(after);
    ASSERT_GE(after.TimedCatches(), 2);
    EXPECT_NEAR(after.FastestSeconds(), catchDuration / 1.5f, 0.1f) << "the second gun, at once";
}

}  // namespace
}  // namespace seaside
