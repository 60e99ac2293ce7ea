// A burst with its sound: both play on one call (as scene wiring calls it), and a missing part is
// simply left out.
#include "game/carry/particle_with_audio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Checks that one Play call starts a particle system and adds one sound to the device's log, and
// that without an audio source only the particles start. SetUp puts all three components on one
// object but leaves the burst's references unset, so each test wires just the parts it is about.
class ParticleWithAudioTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("burst");
        GameObject* object = GameObject::Create("Burst");
        particles = object->AddComponent<ParticleSystem>();
        source = object->AddComponent<AudioSource>();
        source->SetClip(&clip);
        burst = object->AddComponent<ParticleWithAudio>();
    }
    AudioClip clip;
    ParticleSystem* particles = nullptr;
    AudioSource* source = nullptr;
    ParticleWithAudio* burst = nullptr;
};

TEST_F(ParticleWithAudioTest, WiredPlayStartsTheBurstAndItsSound) {
    burst->SetParticleSystem(particles);
    burst->SetAudioSource(source);
    // Taken before the call and compared as a difference, so sounds already in the log don't
    // matter.
    const std::size_t sounds = AudioDevice::Current().Log().Sounds().size();
    // Called by name through the registry, so the test also needs Play to be registered there.
    ASSERT_TRUE(Registry::Invoke(*burst, "Play"));
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_EQ(AudioDevice::Current().Log().Sounds().size(), sounds + 1);
}

TEST_F(ParticleWithAudioTest, WithoutASoundOnlyTheBurstPlays) {
    burst->SetParticleSystem(particles);
    const std::size_t sounds = AudioDevice::Current().Log().Sounds().size();
    burst->Play();
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_EQ(AudioDevice::Current().Log().Sounds().size(), sounds);
}

}  // namespace
}  // namespace seaside
