// The viewer's voices follow the sources that played them: the mixer group's level while they play,
// looping, Stop(), disabling and destruction; one-shots overlap and outlive their source.
#include "apps/viewer/voice_mixer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "support/test_world.h"

namespace seaside::viewer {
namespace {

// Hands every started sound to the mixer with a clip of constant samples.
struct MixerOutput : AudioOutput {
    VoiceMixer voices;
    std::shared_ptr<const std::vector<float>> samples = std::make_shared<const std::vector<float>>(100, 0.5f);
    void Start(const SoundRecord& sound) override { voices.Start(sound, samples, 0); }
};

class VoiceMixerTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("sound");
        clip.SetLength(100 / 48000.0f);
        mixer.AddParameter("SFX");
        mixer.AddGroup("SFX", "SFX");
        AudioDevice::Current().SetOutput(&output);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(&clip);
        source->SetMixerGroup(&mixer, "SFX");
    }
    void TearDown() override {
        AudioDevice::Current().SetOutput(nullptr);
        WorldTest::TearDown();
    }
    // Mixes `frames` frames and gives the left channel of the last one.
    float MixFrames(int frames) {
        buffer.assign(static_cast<std::size_t>(2 * frames), 0.0f);
        output.voices.Mix(buffer.data(), frames);
        return buffer[buffer.size() - 2];
    }

    AudioClip clip;
    AudioMixer mixer;
    MixerOutput output;
    AudioSource* source = nullptr;
    std::vector<float> buffer;
};

TEST_F(VoiceMixerTest, APlayingSoundFollowsItsMixerGroupBothWays) {
    source->SetVolume(0.5f);
    mixer.SetFloat("SFX", -80);
    source->PlayOneShot(&clip);  // started while switched off: silent, but kept
    ASSERT_EQ(output.voices.Playing(), 1);
    EXPECT_FLOAT_EQ(output.voices.Level(0), 0);

    mixer.SetFloat("SFX", 0);
    output.voices.Follow();
    EXPECT_FLOAT_EQ(output.voices.Level(0), 0.5f);
    EXPECT_GT(MixFrames(10), 0);

    mixer.SetFloat("SFX", -80);
    output.voices.Follow();
    EXPECT_FLOAT_EQ(MixFrames(10), 0);
}

TEST_F(VoiceMixerTest, ALoopingClipPlaysOnUntilItsSourceStops) {
    source->SetLoop(true);
    source->Play();
    EXPECT_GT(MixFrames(250), 0) << "a loop goes round past the clip's end";
    output.voices.Follow();
    ASSERT_EQ(output.voices.Playing(), 1);

    source->Stop();
    output.voices.Follow();
    EXPECT_EQ(output.voices.Playing(), 0);
    EXPECT_FLOAT_EQ(MixFrames(10), 0);
}

TEST_F(VoiceMixerTest, PlayReplacesTheSourcesOwnClipAndOneShotsOverlapAndOutliveIt) {
    source->Play();
    source->Play();
    source->PlayOneShot(&clip);
    source->PlayOneShot(&clip);
    EXPECT_EQ(output.voices.Playing(), 3) << "one own clip and two one-shots";

    source->GetGameObject().SetActive(false);  // disabling stops the own clip only
    output.voices.Follow();
    EXPECT_EQ(output.voices.Playing(), 2);

    source->GetGameObject().SetActive(true);
    source->Play();
    Destroy(&source->GetGameObject());
    Step();
    output.voices.Follow();
    EXPECT_EQ(output.voices.Playing(), 2) << "the destroyed source's own clip ends, its one-shots go on";

    MixFrames(150);  // past the clip's end: the one-shots run out
    EXPECT_EQ(output.voices.Playing(), 0);
}

}  // namespace
}  // namespace seaside::viewer
