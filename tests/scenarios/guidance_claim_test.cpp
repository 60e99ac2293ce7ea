// Claiming by hand on the real level: a quest that does not claim itself, finished through the
// joystick, turns the panel claimable with its hint; the claim button then moves the chain on with
// the burst, its sound, the button's click and a selection pulse, all at the moment of the press.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/render/ui_particle_emitter.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "game/characters/character_level_world.h"
#include "game/guidance/display/ui_quest_display.h"
#include "game/guidance/quests/quest_system.h"

namespace seaside {
namespace {

class GuidanceClaimTest : public test::CharacterLevelTest {
protected:
    static std::string QuestId() {
        const QuestBase* quest = QuestSystem::Instance()->CurrentQuest();
        return quest ? quest->QuestId() : "(none)";
    }
    static std::vector<std::string> SoundsAt(double time) {
        std::vector<std::string> names;
        for (const SoundRecord& s : AudioDevice::Current().Log().Sounds())
            if (s.time == time && s.clip) names.push_back(s.clip->DisplayName());
        return names;
    }
};

TEST_F(GuidanceClaimTest, AQuestClaimedByHandShowsTheClaimAndPaysWithBurstSoundAndPulse) {
    for (const auto& quest : QuestSystem::Instance()->Quests()) Registry::SetField(*quest, "_autoComplete", false);
    StepSeconds(1.1f);
    ASSERT_EQ(QuestId(), "collect_cash_desk");
    auto* panel = At<UI_QuestDisplay>("HUD/QuestPanel");
    EXPECT_FALSE(panel->IsClaimable());

    WalkTo(SceneManager::ActiveScene()->Find("Level/CashDeskPile")->GetTransform().Position());
    StepSeconds(3.0f);
    ASSERT_EQ(QuestId(), "collect_cash_desk") << "the finished quest waits for its claim";
    EXPECT_TRUE(panel->IsClaimable());
    EXPECT_TRUE(SceneManager::ActiveScene()->Find("HUD/QuestPanel/Panel/ClaimPart/Hint")->ActiveInHierarchy())
        << "the first quest's hint shows at once";

    const std::size_t pulsesBefore = AudioDevice::Current().Log().Haptics().size();
    ASSERT_TRUE(At<Button>("HUD/QuestPanel/Panel/ClaimPart/Claim")->Click());
    const double now = Time::TimeSinceStart();
    const std::vector<std::string> heard = SoundsAt(now);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "assets/audio/clips/quest_claim.json"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "assets/audio/clips/button_click.json"), heard.end());
    const auto& pulses = AudioDevice::Current().Log().Haptics();
    ASSERT_GT(pulses.size(), pulsesBefore);
    EXPECT_EQ(pulses[pulsesBefore].pattern, HapticPattern::Selection);
    EXPECT_EQ(pulses[pulsesBefore].time, now);
    EXPECT_TRUE(At<UIParticleEmitter>("HUD/QuestPanel/Burst")->IsPlaying()) << "the completion burst plays";
    EXPECT_FALSE(panel->IsClaimable());
    StepSeconds(1.1f);
    EXPECT_EQ(QuestId(), "pay_cooking_place") << "the claim moved the chain on";
}

}  // namespace
}  // namespace seaside
