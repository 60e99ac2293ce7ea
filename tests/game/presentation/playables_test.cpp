// Pooled effects by id: creation on demand and reuse, the idle limit, lifetimes, the text kinds'
// tweens (which die with the play they belong to), the cash pick-up, and ids that do not exist.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "game/presentation/playable_effect.h"
#include "presentation_fixture.h"

namespace seaside {


namespace {

using PlayablesTest = test::PresentationTest;

TEST_F(PlayablesTest, CreatesOnFirstPlayAndReusesAfterTheLifetime) {
    CreateManager({{"puff", ParticlesTemplate("Puff"), 4, 10, ""}});
    PlayableObjectPool* pool = PlayableManager::GetPool("puff");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CountAll(), 0u);  // StartSize reserves storage, it makes nothing

    PlayablePooledObject* first = pool->PlayAtPosition({1, 0, 2});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 0, 2));
    EXPECT_TRUE(static_cast<PlayablePooledParticleSystem*>(first)->Particles()->IsPlaying());
    StepSeconds(1.1f);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());  // back in its pool
    EXPECT_EQ(pool->CountInactive(), 1u);

    EXPECT_EQ(PlayableManager::PlayAtPosition("puff", {0, 0, 0}), first);
    EXPECT_EQ(pool->CountAll(), 1u);
}

TEST_F(PlayablesTest, KeepsAtMostMaxSizeIdleObjects) {
    CreateManager({{"puff", ParticlesTemplate("Puff"), 0, 2, ""}});
    for (int i = 0; i < 3; ++i) PlayableManager::PlayAtPosition("puff", {});
    PlayableObjectPool* pool = PlayableManager::GetPool("puff");
    EXPECT_EQ(pool->CountAll(), 3u);
    StepSeconds(1.1f);
    EXPECT_EQ(pool->CountInactive(), 2u);
    EXPECT_EQ(pool->CountAll(), 2u);  // the third to return was destroyed
}

TEST_F(PlayablesTest, UnknownIdsAndMissingPoolsAreLoggedAndSkipped) {
    CreateManager({{"pickup", Template<PlayablePooledCashPickup>("Pickup"), 0, 4, ""}});
    LogCapture log;
    EXPECT_EQ(PlayableManager::GetPool("nope"), nullptr);
    EXPECT_EQ(PlayableManager::GetPlayable("nope"), nullptr);
    EXPECT_EQ(PlayableManager::PlayAtPosition("nope", {}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Playable with id:[nope] was not found!"));

    GameObject* wired = GameObject::Create("Wired");
    auto* effect = wired->AddComponent<PlayableEffect>();
    effect->Setup(nullptr, "also-missing");
    effect->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Playable with id:[also-missing] was not found!"));

    // A pick-up whose text id has no pool plays without its text.
    auto* pickup = static_cast<PlayablePooledCashPickup*>(PlayableManager::GetPool("pickup")->GetObject());
    Registry::SetField(*pickup, "_playableTextId", std::string("no-text"));
    pickup->Create();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Playable with id:[no-text] was not found!"));
    pickup->Play({0, 0, 0}, "+5");
    Step();
}

TEST_F(PlayablesTest, ManagerWithoutAnInstanceOrDatabasePlaysNothing) {
    LogCapture log;
    EXPECT_EQ(PlayableManager::PlayAtPosition("puff", {}), nullptr);
    GameObject* object = GameObject::Create("Effects");
    object->AddComponent<PlayableManager>();  // no database
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayableManager has no playable database"));
    EXPECT_EQ(PlayableManager::GetPool("puff"), nullptr);
}

TEST_F(PlayablesTest, CashPickupFloatsItsValueTextAboveThePickup) {
    auto* label = TextTemplate("Label");
    auto* pickup = Template<PlayablePooledCashPickup>("Pickup");
    Registry::SetField(*pickup, "_playableTextId", std::string("label"));
    CreateManager({{"label", label, 0, 4, ""}, {"pickup", pickup, 0, 4, ""}});

    auto* played = static_cast<PlayablePooledCashPickup*>(PlayableManager::GetPlayable("pickup"));
    played->Play({2, 0, 3}, "+10");
    PlayableObjectPool* labels = PlayableManager::GetPool("label");
    ASSERT_EQ(labels->CountAll(), 1u);
    StepSeconds(0.5f);
    std::vector<PlayablePooledTextWithImage*> texts = FindObjectsOfType<PlayablePooledTextWithImage>();
    ASSERT_EQ(texts.size(), 1u);
    PlayablePooledTextWithImage* text = texts[0];
    EXPECT_EQ(text->GetText()->GetText(), "+10");
    EXPECT_NEAR(text->GetTransform().Position().y, 1.5f, 0.05f);  // rising 1 unit a second from 1 above
    for (float alpha : {text->GetText()->Alpha(), text->Icon()->Alpha()}) {  // on their way to 0
        EXPECT_GT(alpha, 0.0f);
        EXPECT_LT(alpha, 1.0f);
    }
    StepSeconds(0.6f);
    EXPECT_EQ(labels->CountInactive(), 1u);
    EXPECT_EQ(PlayableManager::GetPool("pickup")->CountInactive(), 1u);
}


// A text goes back while its sequence still runs (its lifetime ends first, or its owner returns it):
// once reused, only the new play may move and fade it.
TEST_F(PlayablesTest, ReusedTextIsNotMovedOrFadedByItsPreviousPlay) {
    CreateManager({{"label", TextTemplate("Label", 1), 0, 4, ""}});
    PlayableObjectPool* pool = PlayableManager::GetPool("label");
    auto* text = pool->GetObject<PlayablePooledTextWithImage>();
    text->Play({0, 0, 0}, "+1");
    StepSeconds(0.5f);
    text->ReturnToPool();
    EXPECT_EQ(Tweening::ActiveSequences(), 0);

    auto* again = pool->GetObject<PlayablePooledTextWithImage>();
    ASSERT_EQ(again, text);
    const float heldY = again->GetTransform().Position().y;
    Step();  // taken, not yet played: nothing moves it
    EXPECT_FLOAT_EQ(again->GetTransform().Position().y, heldY);
    again->Play({0, 10, 0}, "+2");
    Step();
    EXPECT_GT(again->GetTransform().Position().y, 10.0f);
    EXPECT_LT(again->GetTransform().Position().y, 10.1f);
    EXPECT_GT(again->GetText()->Alpha(), 0.9f);
    StepSeconds(0.6f);  // the new play runs its whole second: nothing returned it early
    EXPECT_TRUE(again->IsSpawned());
}

TEST_F(PlayablesTest, FadeAwayTextStartsAtFullAlphaWhenReused) {
    auto* fade = Template<PlayableTextFadeAway>("Fade", 1);  // as long as its fade
    Registry::SetField(*fade, "_text", Ref<Text>(fade->GetGameObject().AddComponent<Text>()));
    CreateManager({{"fade", fade, 0, 4, ""}});
    PlayableObjectPool* pool = PlayableManager::GetPool("fade");
    auto* first = pool->GetObject<PlayableTextFadeAway>();
    first->Play({0, 0, 0}, "Max");
    while (first->IsSpawned()) Step();
    EXPECT_LT(first->GetText()->Alpha(), 0.1f);

    auto* second = pool->GetObject<PlayableTextFadeAway>();
    ASSERT_EQ(second, first);
    EXPECT_FLOAT_EQ(second->GetText()->Alpha(), 1);
    Step();  // taken but not yet played: the old fade must not reach it
    EXPECT_FLOAT_EQ(second->GetText()->Alpha(), 1);
    EXPECT_FLOAT_EQ(second->GetTransform().Position().y, first->GetTransform().Position().y);
}

TEST_F(PlayablesTest, AskingForTheWrongKindGivesNone) {
    CreateManager({{"puff", ParticlesTemplate("Puff"), 0, 4, ""}});
    EXPECT_EQ(PlayableManager::GetPool("puff")->GetObject<PlayableTextFadeAway>(), nullptr);
    StepSeconds(1.1f);  // the object taken all the same goes back by itself
    EXPECT_EQ(PlayableManager::GetPool("puff")->CountInactive(), 1u);
}

}  // namespace
}  // namespace seaside
