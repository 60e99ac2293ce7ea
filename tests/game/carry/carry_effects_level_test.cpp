// Carried objects ask for effects and pulses through their presentation hooks; in the real level those
// reach the effect manager and the haptics device, and an unknown effect is logged, not played.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "game/carry/carry_presentation.h"
#include "game/level_test_world.h"

namespace seaside {
namespace {

using CarryEffectsLevelTest = test::RealLevelTest;

TEST_F(CarryEffectsLevelTest, RequestsReachTheLevelsEffectsAndHaptics) {
    EXPECT_TRUE(CarryPresentation::HasEffect("cash_pickup"));
    EXPECT_FALSE(CarryPresentation::HasEffect("no_such_effect"));

    const PlayLog& log = AudioDevice::Current().Log();
    const std::size_t soundsBefore = log.Sounds().size();
    CarryPresentation::PlayEffect("cash_pickup", {1, 0, 2}, "+10");
    Step(1);
    EXPECT_GT(log.Sounds().size(), soundsBefore) << "the pick-up plays its sound";
    const std::size_t pulsesBefore = log.Haptics().size();
    CarryPresentation::PlayHaptic(CarryHaptic::SoftImpact);
    EXPECT_EQ(log.Haptics().size(), pulsesBefore + 1);
}

TEST_F(CarryEffectsLevelTest, AnUnknownEffectIsLoggedAndSkipped) {
    LogCapture log;
    CarryPresentation::PlayEffect("no_such_effect", {0, 0, 0});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Playable with id:[no_such_effect] was not found!"));
}

}  // namespace
}  // namespace seaside
