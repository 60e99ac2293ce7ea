// The level's effect and audio assets as authored in content/: they validate, and a cash pick-up
// built from its prefab plays its burst, its sound and its value text.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "engine/draw/draw_list.h"
#include "presentation_fixture.h"

namespace seaside {
namespace {

// Opens the authored content, builds the audio and playable managers from its two databases, and
// plays one cash pick-up through the pools. The play log, the pool counts and the draw list then
// show what that play set off. A second case validates the whole content directory. The opened
// content is closed after each test, before the base fixture takes its world down.
class EffectsContentTest : public test::PresentationTest {
protected:
    void TearDown() override {
        Content::Close();
        PresentationTest::TearDown();
    }
};

TEST_F(EffectsContentTest, AuthoredCashPickupPlaysItsBurstSoundAndText) {
    std::vector<ContentError> errors;
    ASSERT_TRUE(Content::Open(Content::DefaultDirectory(), errors)) << ContentErrors::Join(errors);
    auto* clips = Content::Load<AudioClipDatabase>("assets/audio/audio_clips.json");
    auto* playables = Content::Load<PlayablePooledObjectDatabase>("assets/effects/playables.json");
    ASSERT_NE(clips, nullptr);
    ASSERT_NE(playables, nullptr);
    CreateAudio(clips->Entries());
    CreateManager(playables->Entries());

    auto* pickup = dynamic_cast<PlayablePooledCashPickup*>(PlayableManager::GetPlayable("cash_pickup"));
    ASSERT_NE(pickup, nullptr);
    pickup->Play({1, 0, 1}, "+25");
    ASSERT_EQ(Played().Sounds().size(), 1u);
    EXPECT_EQ(Played().Sounds()[0].clip->ContentPath(), "assets/audio/clips/coin_pickup.json");
    ASSERT_EQ(Played().Haptics().size(), 1u);
    EXPECT_EQ(PlayableManager::GetPool("money_text")->CountAll(), 1u);
    Step();
    EXPECT_FALSE(DrawList::Current().Effects().empty());
    // 1.1 seconds outlasts both the pick-up and its value text, so each pool has its one object
    // idle again.
    StepSeconds(1.1f);
    EXPECT_EQ(PlayableManager::GetPool("cash_pickup")->CountInactive(), 1u);
    EXPECT_EQ(PlayableManager::GetPool("money_text")->CountInactive(), 1u);
}

TEST_F(EffectsContentTest, TheLevelsContentValidates) {
    // Comparing the joined text instead of a count makes a failure print the errors themselves.
    EXPECT_EQ(ContentErrors::Join(ValidateContent(Content::DefaultDirectory())), "");
}

}  // namespace
}  // namespace seaside
