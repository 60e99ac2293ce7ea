// The sounds and effects the game plays at its events, each in the run's play log at the moment of
// the event: a button's click, a footstep of the walk cycle, a fish's catch splash, a wired sound, and
// every pooled effect by its id.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/time/time.h"
#include "game/characters/character_step_observer.h"
#include "game/fishing/fish.h"
#include "game/presentation/button_click_sound.h"
#include "game/fishing/catch_effect.h"
#include "game/presentation/footstep_audio.h"
#include "game/presentation/sound_effect.h"
#include "presentation_fixture.h"

namespace seaside {
namespace {

using H = HapticsManager::HapticType;

// Sets up four sounds and one pooled effect, fires game events directly, and reads the run's play
// log to see what played, where, when and with which haptic pulse. No test listens to a component
// itself: the log, reached through Played(), is the shared record they compare against. Components
// that react to an event are put on an object that is switched off and then on again, through
// Placed or by hand. The tests rely on the half second stepped at the end of SetUp, so that a
// logged time of 0 cannot pass for the present.
class FeedbackSoundsTest : public test::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // The haptic kinds tell the sounds apart in the log: Selection belongs to the button click
        // and Success to the unlock, while the footstep and the splash have none and must leave
        // the haptics list alone.
        CreateAudio({{"button_click", Clip("button_click"), 1, 1, false, H::Selection},
                     {"footstep", Clip("footstep"), 0.3f, 1, true, H::None},
                     {"unlock", Clip("unlock"), 1, 1, false, H::Success},
                     {"splash", Clip("splash"), 0.7f, 1, true, H::None}});
        _splash = ParticlesTemplate("Splash");
        CreateManager({{"splash", _splash, 1, 4, ""}});
        StepSeconds(0.5f);  // so that "at the moment" is not time 0
    }
    // The clips started since `from`, by name.
    static std::vector<std::string> SoundsSince(std::size_t from) {
        // The argument is an index into the log, not a time: 0 gives the whole log, and the log's
        // current size gives an empty list until another sound starts.
        std::vector<std::string> names;
        for (std::size_t i = from; i < Played().Sounds().size(); ++i) names.push_back(Played().Sounds()[i].clip->Name());
        return names;
    }
    template <class T>
    static T* Placed(GameObject* object) {
        // The object is off while the component is added, so the component meets its activation
        // complete and beside those added earlier. The others on the object are switched off and
        // on with it.
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        object->SetActive(true);
        return component;
    }

    PlayablePooledParticleSystem* _splash = nullptr;
};

TEST_F(FeedbackSoundsTest, EveryPressOfAButtonClicksAfterItsOwnCallsAndADisabledOneIsSilent) {
    GameObject* object = GameObject::Create("Claim");
    auto* button = object->AddComponent<Button>();
    std::size_t heardBeforeOwnCall = 0;
    // Registered before the click sound is placed, and overwritten at each press. The first press
    // stores 0; the second stores 1, the first press's click alone. If the click came ahead of the
    // button's own calls, the second press would store 2.
    button->OnClick.AddListener(SubscriptionKey{}, [&] { heardBeforeOwnCall = Played().Sounds().size(); });
    auto* click = Placed<ButtonClickSound>(object);
    Step();
    ASSERT_TRUE(button->Click());
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(SoundsSince(0), (std::vector<std::string>{"button_click", "button_click"}));
    EXPECT_EQ(heardBeforeOwnCall, 1u) << "the second press's own call ran before its click";
    EXPECT_DOUBLE_EQ(Played().Sounds().back().time, Time::TimeSinceStart());
    EXPECT_FALSE(Played().Sounds().back().spatial);
    ASSERT_FALSE(Played().Haptics().empty());
    EXPECT_EQ(Played().Haptics().back().pattern, HapticPattern::Selection);

    // The sound component is disabled and not the button, so the log has to stay at the two
    // earlier clicks.
    click->SetEnabled(false);
    button->Click();
    EXPECT_EQ(Played().Sounds().size(), 2u);
}

TEST_F(FeedbackSoundsTest, EachStepOfTheWalkCyclePlaysAFootstepWhereTheCharacterIs) {
    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform().SetPosition({3, 0, -2});
    // The observer is added first, so it is already on the object when the footstep component is
    // activated.
    walker->AddComponent<CharacterStepObserver>();
    Placed<FootstepAudio>(walker);
    auto* steps = walker->GetComponent<CharacterStepObserver>();
    steps->LeftStep();  // the walk animation's events call these
    // Moving between the two steps shows that each sound takes the position of its own moment: the
    // first keeps z -2 and the second gets -1.
    walker->GetTransform().SetPosition({3, 0, -1});
    steps->RightStep();
    ASSERT_EQ(SoundsSince(0), (std::vector<std::string>{"footstep", "footstep"}));
    EXPECT_TRUE(Played().Sounds()[0].spatial);
    EXPECT_EQ(Played().Sounds()[0].position, Vector3(3, 0, -2));
    EXPECT_EQ(Played().Sounds()[1].position, Vector3(3, 0, -1));
    EXPECT_TRUE(Played().Haptics().empty()) << "a footstep does not pulse";
}

TEST_F(FeedbackSoundsTest, ACaughtFishSplashesOncePerLifeWithTheSplashSound) {
    GameObject* fishObject = GameObject::Create("Fish");
    fishObject->GetTransform().SetPosition({1, 0, 20});
    // The same off and on as in Placed, done by hand so that both components are there before the
    // object is activated.
    fishObject->SetActive(false);
    auto* fish = fishObject->AddComponent<Fish>();
    fishObject->AddComponent<CatchEffect>();
    fishObject->SetActive(true);
    Step();
    fish->FishCaught();
    fish->FishCaught();  // already caught in this life
    ASSERT_EQ(Played().Effects().size(), 1u);
    EXPECT_EQ(Played().EffectId(Played().Effects()[0]), "splash");
    EXPECT_EQ(Played().Effects()[0].position, Vector3(1, 0, 20));
    EXPECT_DOUBLE_EQ(Played().Effects()[0].time, Time::TimeSinceStart());
}

TEST_F(FeedbackSoundsTest, AWiredSoundPlaysFlatOrAtItsObject) {
    GameObject* spot = GameObject::Create("Spot");
    spot->GetTransform().SetPosition({6, 0, -2});
    auto* flat = spot->AddComponent<SoundEffect>();
    flat->Setup("unlock", false);
    auto* positioned = spot->AddComponent<SoundEffect>();
    positioned->Setup("splash", true);
    // This one is never given an id, so its Play must add nothing: three calls leave two sounds.
    auto* silent = spot->AddComponent<SoundEffect>();
    flat->Play();
    positioned->Play();
    silent->Play();
    ASSERT_EQ(SoundsSince(0), (std::vector<std::string>{"unlock", "splash"}));
    EXPECT_FALSE(Played().Sounds()[0].spatial);
    EXPECT_EQ(Played().Sounds()[1].position, Vector3(6, 0, -2));
    // Only the unlock pulses, since the splash entry has no haptic.
    ASSERT_EQ(Played().Haptics().size(), 1u);
    EXPECT_EQ(Played().Haptics()[0].pattern, HapticPattern::Success);
}

TEST_F(FeedbackSoundsTest, ThePlayLogCountsEffectsByIdSoundsByClipAndHapticsByPattern) {
    PlayableManager::PlayAtPosition("splash", {0, 0, 1});
    PlayableManager::PlayAtPosition("splash", {0, 0, 2});
    AudioManager::Play("unlock");
    AudioManager::Play("button_click");
    AudioManager::Play("unlock");
    // The effect and the sound share the id "splash" but are counted apart: two effects here, and
    // no splash among the sounds. Each pulse comes from a sound, so two unlocks and one click give
    // Success 2 and Selection 1.
    EXPECT_EQ(Played().EffectCounts(), (PlayCounts{{"splash", 2}}));
    EXPECT_EQ(Played().SoundCounts(), (PlayCounts{{"unlock", 2}, {"button_click", 1}}));
    EXPECT_EQ(Played().HapticCounts(), (PlayCounts{{"Success", 2}, {"Selection", 1}}));
    Application::Reset();
    EXPECT_TRUE(Played().Effects().empty()) << "a fresh world starts a fresh log";
}

}  // namespace
}  // namespace seaside
