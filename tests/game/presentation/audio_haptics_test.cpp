// Sounds by id on the shared flat and positioned sources, their haptic pulses, and the player's
// switches applied to the mixer and the haptics device.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "presentation_fixture.h"

namespace seaside {
namespace {

using H = HapticsManager::HapticType;

// Sounds are started by id through static AudioManager calls, and the tests then read what the
// device recorded: the sounds in play order and the haptic pulses that went with them. A manager
// must be created from the entries before anything is played. The "sfx" and "vibration" settings
// act on later plays through the mixer group and the haptics device. The last part of the code is
// separate: it runs the content checks of the two presentation databases and compares their
// messages.
class AudioHapticsTest : public test::PresentationTest {
protected:
    // The two entries differ on purpose: coin has a volume of 0.8, a pitch of 1.2 and a soft
    // pulse, while splash names no pulse, so pulse counts reveal which of them was played.
    std::vector<AudioClipEntry> Entries() {
        return {{"coin", Clip("coin"), 0.8f, 1.2f, false, H::SoftImpact},
                {"splash", Clip("splash"), 0.5f, 1.0f, true, H::None}};
    }
};

TEST_F(AudioHapticsTest, PlaysOneShotsWithDefaultsOrGivenValuesAndPulses) {
    AudioManager* manager = CreateAudio(Entries());
    AudioManager::Play("coin");
    AudioManager::Play("coin", 0.3f);  // a volume and no pitch: the entry's pitch
    AudioManager::PlayAtPosition("splash", {4, 0, 2});
    // This check is fatal because the lines below index the list and would read past its end if a
    // sound were missing.
    ASSERT_EQ(Played().Sounds().size(), 3u);
    const SoundRecord& first = Played().Sounds()[0];
    EXPECT_FLOAT_EQ(first.volume, 0.8f);
    EXPECT_FLOAT_EQ(first.pitch, 1.2f);
    EXPECT_FALSE(first.spatial);
    EXPECT_TRUE(first.oneShot);
    EXPECT_FLOAT_EQ(Played().Sounds()[1].volume, 0.3f);
    EXPECT_FLOAT_EQ(Played().Sounds()[1].pitch, 1.2f);
    EXPECT_TRUE(Played().Sounds()[2].spatial);
    EXPECT_EQ(Played().Sounds()[2].position, Vector3(4, 0, 2));
    EXPECT_TRUE(manager->SFXEnabled());
    // Two coins pulse; the splash names no pulse.
    ASSERT_EQ(Played().Haptics().size(), 2u);
    EXPECT_EQ(Played().Haptics()[0].pattern, HapticPattern::SoftImpact);
    EXPECT_TRUE(Played().Haptics()[0].felt);
}

TEST_F(AudioHapticsTest, SfxOffPlaysAtMinus80DecibelsAndStillPulses) {
    AudioManager* manager = CreateAudio(Entries(), /*sfx=*/false);
    EXPECT_FALSE(manager->SFXEnabled());
    float db = 0;
    ASSERT_TRUE(_mixer.GetFloat("SFX", db));
    EXPECT_FLOAT_EQ(db, -80);
    AudioManager::Play("coin");
    ASSERT_EQ(Played().Sounds().size(), 1u);
    EXPECT_FLOAT_EQ(Played().Sounds()[0].groupDecibels, -80);
    // A level of -80 decibels is a gain of 10^(-80/20) = 0.0001, which would leave 0.00008 of the
    // coin's 0.8. The comparison with 0 does not accept that, so Audible has to report exact
    // silence. The sound itself is still started and recorded.
    EXPECT_FLOAT_EQ(Played().Sounds()[0].Audible(), 0);
    ASSERT_EQ(Played().Haptics().size(), 1u);
    EXPECT_TRUE(Played().Haptics()[0].felt);

    SettingsDatabase::SetBool("sfx", true);  // a change of the setting applies at once
    ASSERT_TRUE(_mixer.GetFloat("SFX", db));
    EXPECT_FLOAT_EQ(db, 0);
    EXPECT_TRUE(manager->SFXEnabled());
}

TEST_F(AudioHapticsTest, VibrationOffAndUnsupportedDevicesFeelNothing) {
    CreateAudio(Entries(), true, /*vibration=*/false);
    AudioManager::Play("coin");
    ASSERT_EQ(Played().Haptics().size(), 1u);
    // With vibration switched off the pulse is still recorded, only marked as not felt. An
    // unsupported device, further down, records nothing at all.
    EXPECT_FALSE(Played().Haptics()[0].felt);
    SettingsDatabase::SetBool("vibration", true);
    HapticsManager::SuccessHaptic();
    EXPECT_TRUE(Played().Haptics()[1].felt);

    Application::Reset();  // a fresh world on a device without haptics
    // Support must be set before the first pulse, because the answer is asked for once and then
    // kept. The nine pulses below therefore cause a single query.
    AudioDevice::Current().Haptics().SetSupported(false);
    for (H type : {H::Selection, H::Success, H::Warning, H::Failure, H::LightImpact, H::MediumImpact,
                   H::HeavyImpact, H::RigidImpact, H::SoftImpact})
        HapticsManager::Haptic(type);
    EXPECT_TRUE(Played().Haptics().empty());
    EXPECT_EQ(AudioDevice::Current().Haptics().SupportQueries(), 1);  // asked once
}

TEST_F(AudioHapticsTest, UnknownIdsAndRepeatedEntriesAreLoggedAndSkipped) {
    std::vector<AudioClipEntry> entries = Entries();
    // The repeated id carries a clip with another name, so the clip name checked at the end shows
    // which of the two entries was kept.
    entries.push_back({"coin", Clip("other-coin"), 1, 1, false, H::None});
    // The capture has to exist before the manager, since the repeated id is logged while the
    // manager is being created.
    LogCapture log;
    CreateAudio(entries);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio id:[coin] is in the database twice; the first entry is used"));
    AudioManager::Play("nope");
    AudioManager::PlayAtPosition("nope", {1, 1, 1});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio clip with id:[nope] was not found!"));
    EXPECT_TRUE(Played().Sounds().empty());
    AudioManager::Play("coin");
    ASSERT_EQ(Played().Sounds().size(), 1u);
    EXPECT_EQ(Played().Sounds()[0].clip->Name(), "coin");
}

TEST_F(AudioHapticsTest, ParticlesWithAudioPlayTheirSoundWhereTheyPlay) {
    CreateAudio(Entries());
    auto* burst = Template<PlayablePooledParticleWithAudio>("Burst");
    burst->SetParticles(burst->GetGameObject().AddComponent<ParticleSystem>());
    burst->SetAudioId("splash");
    // The 0 and 4 are the start size and maximum size of the pool, so no particle is made in
    // advance and the first play has to create one.
    CreateManager({{"burst", burst, 0, 4, ""}});
    PlayableManager::PlayAtPosition("burst", {3, 1, 0});
    ASSERT_EQ(Played().Sounds().size(), 1u);
    EXPECT_EQ(Played().Sounds()[0].position, Vector3(3, 1, 0));
    // The summary counts no haptics because splash names no pulse.
    EXPECT_EQ(Played().Summary(), "sounds: 1 (0 silent); haptics: 0 (0 not felt)\n  splash: 1\n");
}

}  // namespace
}  // namespace seaside

namespace seaside {
namespace {

// Only the message texts are returned, in the order they were reported, so the comparisons below
// fix the order of the checks as well as their wording.
std::vector<std::string> Problems(const IContentCheck& asset) {
    std::vector<ContentError> sink;
    ContentCheckReport report(sink, {"assets/x.json", ""});
    asset.CheckContent(report);
    std::vector<std::string> messages;
    for (const ContentError& e : sink) messages.push_back(e.message);
    return messages;
}

TEST(PresentationDatabasesTest, ReportEmptyAndRepeatedIdsAndMissingTemplates) {
    AudioClip clip;
    AudioClipDatabase clips;
    // The first coin is accepted and only the second is reported. The third entry breaks two rules
    // and gives two messages, one for its empty key and one for its missing clip.
    clips.SetEntries({{"coin", &clip, 1, 1, false, HapticsManager::HapticType::None},
                      {"coin", &clip, 1, 1, false, HapticsManager::HapticType::None},
                      {"", nullptr, 1, 1, false, HapticsManager::HapticType::None}});
    EXPECT_EQ(Problems(clips), (std::vector<std::string>{"audio id \"coin\" is used twice",
                                                         "an audio entry has an empty Key",
                                                         "audio id \"\" has no Clip"}));
    PlayablePooledObjectDatabase playables;
    // A null value is accepted for puff because it has a prefab path, so its only problem is being
    // listed twice. The text entry has neither, and its start size of -1 adds a second message.
    playables.SetEntries({{"puff", nullptr, 0, 4, "prefabs/effects/puff.json"},
                          {"puff", nullptr, 0, 4, "prefabs/effects/puff.json"},
                          {"text", nullptr, -1, 4, ""}});
    EXPECT_EQ(Problems(playables),
              (std::vector<std::string>{"playable id \"puff\" is used twice",
                                        "playable id \"text\" has neither a Value nor a Prefab",
                                        "playable id \"text\": StartSize and MaxSize must be 0 or more"}));
}

}  // namespace
}  // namespace seaside
