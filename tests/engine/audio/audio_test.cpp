// Sources, the mixer and the haptics device: what a run logs for every sound and pulse, and the
// reset that starts the next world clean.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Plays clips and haptic patterns and then reads back what the audio device recorded in its log,
// so nothing has to be heard. A source combines its own settings with the level of its mixer
// group, and each sound becomes a record holding the values it was played with. The log belongs to
// the current device, and resetting the application empties it.
class AudioTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("audio");
        clip.SetName("splash");
        clip.SetLength(0.5f);
        // The parameter and the group share a name but are separate things: sources are routed to
        // the group, and setting the parameter moves that group's decibels.
        mixer.AddParameter("SFX");
        mixer.AddGroup("SFX", "SFX");
    }
    AudioSource* Source(const Vector3& at) {
        GameObject* object = GameObject::Create("Speaker");
        object->GetTransform().SetPosition(at);
        auto* source = object->AddComponent<AudioSource>();
        source->SetClip(&clip);
        source->SetMixerGroup(&mixer, "SFX");
        return source;
    }
    // Asks for the current device on each call, so the checks made after a reset read the log as
    // it is then.
    static const PlayLog& Played() { return AudioDevice::Current().Log(); }

    AudioClip clip;
    AudioMixer mixer;
};

TEST_F(AudioTest, PlayRestartsTheClipAndOneShotsOverlap) {
    AudioSource* source = Source({1, 2, 3});
    source->SetVolume(0.5f);
    source->SetPitch(2);
    source->SetSpatialBlend(1);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // A one-shot adds a second record beside the one from Play.
    source->PlayOneShot(&clip, 0.5f);
    ASSERT_EQ(Played().Sounds().size(), 2u);
    const SoundRecord& first = Played().Sounds()[0];
    EXPECT_EQ(first.clip, &clip);
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_FLOAT_EQ(first.pitch, 2);
    EXPECT_EQ(first.position, Vector3(1, 2, 3));
    EXPECT_TRUE(first.spatial);
    EXPECT_FALSE(first.oneShot);
    // The one-shot's scale multiplies the source's volume: 0.5 × 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Played().Sounds()[1].volume, 0.25f);
    EXPECT_TRUE(Played().Sounds()[1].oneShot);

    StepSeconds(0.3f);  // 0.5 s at pitch 2 lasts 0.25 s
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    source->Play();
    // Four times the 0.25 s that the clip lasts at this pitch, so only looping can keep it
    // playing.
    StepSeconds(1);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ClampsVolumeAndPitchAndMixerParameters) {
    AudioSource* source = Source({});
    source->SetVolume(3);
    source->SetPitch(-9);
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    EXPECT_FLOAT_EQ(source->Pitch(), -3);
    // A value out of range still counts as set: the call returns true and -200 is stored as -80.
    // An unknown name returns false.
    EXPECT_TRUE(mixer.SetFloat("SFX", -200));
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("SFX", db));
    EXPECT_FLOAT_EQ(db, -80);
    LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("Voices", 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioMixer: no exposed parameter named \"Voices\""));
}

TEST_F(AudioTest, GroupAtMinus80DecibelsStillLogsEverySoundAsSilent) {
    AudioSource* source = Source({});
    mixer.SetFloat("SFX", -80);
    source->PlayOneShot(&clip);
    mixer.SetFloat("SFX", 0);
    source->PlayOneShot(&clip);
    ASSERT_EQ(Played().Sounds().size(), 2u);
    EXPECT_FLOAT_EQ(Played().Sounds()[0].groupDecibels, -80);
    // -80 dB is treated as true silence. Converted as an ordinary level it would be a gain of
    // 0.0001, which this comparison would reject.
    EXPECT_FLOAT_EQ(Played().Sounds()[0].Audible(), 0);
    // The level is recorded when the sound is played: raising the group to 0 dB gives the second
    // sound full gain and leaves the first record silent.
    EXPECT_FLOAT_EQ(Played().Sounds()[1].Audible(), 1);
    EXPECT_EQ(Played().Summary(), "sounds: 2 (1 silent); haptics: 0 (0 not felt)\n  splash: 2\n");
}

TEST_F(AudioTest, InactiveSourcesAndMissingClipsPlayNothing) {
    AudioSource* source = Source({});
    source->SetClip(nullptr);
    LogCapture log;
    source->Play();
    source->PlayOneShot(nullptr);
    // One warning comes from Play without a clip and one from the null one-shot.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    source->GetGameObject().SetActive(false);
    source->PlayOneShot(&clip);
    EXPECT_TRUE(Played().Sounds().empty());
}

TEST_F(AudioTest, HapticsLogEveryPatternAndTheResetRestoresTheDevice) {
    HapticsDevice& haptics = AudioDevice::Current().Haptics();
    haptics.Play(HapticPattern::SoftImpact);
    haptics.SetEnabled(false);
    // A pulse played while haptics are off is still logged, marked as not felt.
    haptics.Play(HapticPattern::Selection);
    ASSERT_EQ(Played().Haptics().size(), 2u);
    EXPECT_TRUE(Played().Haptics()[0].felt);
    EXPECT_FALSE(Played().Haptics()[1].felt);
    EXPECT_EQ(Played().Haptics()[1].pattern, HapticPattern::Selection);
    haptics.SetSupported(false);
    EXPECT_FALSE(haptics.IsSupported());
    // Counts the calls to IsSupported; the one above is the first, so playing and switching do not
    // add to it.
    EXPECT_EQ(haptics.SupportQueries(), 1);

    Application::Reset();
    EXPECT_TRUE(Played().Haptics().empty());
    EXPECT_TRUE(AudioDevice::Current().Haptics().Enabled());
    EXPECT_TRUE(AudioDevice::Current().Haptics().IsSupported());
}

}  // namespace
}  // namespace seaside
