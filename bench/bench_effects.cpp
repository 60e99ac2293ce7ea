// A frame with many effects. per_effect is the frame's cost per playing effect; allocs/iter counts
// heap allocations per frame after a warm-up (0 is the bar).
//
//   PooledBursts  effects played from their pools each frame (puffs, sounds and value texts with
//                 their tweens), returning by lifetime: a busy level's steady state
//   Idle          10,000 particle systems and audio sources that do not play: what exists but
//                 does not run costs nothing
//   TakeRelease   one object taken from its pool and returned (spawn and despawn)
//   Sounds        sounds played by id (lookup, one-shot, haptic pulse, log record)
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/audio/audio_device.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweening.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/playable_manager.h"
#include "game/presentation/playable_pooled_particle_system.h"
#include "game/presentation/playable_pooled_text_with_image.h"

using namespace seaside;

namespace {

constexpr float Frame = 1.0f / 60.0f;

struct EffectsWorld {
    PlayablePooledObjectDatabase playables;
    AudioClipDatabase clips;
    AudioMixer mixer;
    AudioClip clip;

    EffectsWorld() {
        Log::SetConsoleEnabled(false);
        Application::Reset();
        Tweening::KillAll();
        SceneManager::CreateScene("effects");
        auto* puff = GameObject::CreateIn(SceneManager::TemplateScene(), "Puff")
                         ->AddComponent<PlayablePooledParticleWithAudio>();
        puff->SetParticles(puff->GetGameObject().AddComponent<ParticleSystem>());
        puff->SetAudioId("land");
        puff->SetLifeTime(true, 0.5f);
        auto* label = GameObject::CreateIn(SceneManager::TemplateScene(), "Label")
                          ->AddComponent<PlayablePooledTextWithImage>();
        Registry::SetField(*label, "_text", Ref<Text>(label->GetGameObject().AddComponent<Text>()));
        Registry::SetField(*label, "_icon", Ref<Image>(label->GetGameObject().AddComponent<Image>()));
        playables.SetEntries({{"puff", puff, 512, 1024, ""}, {"label", label, 256, 512, ""}});
        clips.SetEntries({{"land", &clip, 0.6f, 1, true, HapticsManager::HapticType::SoftImpact}});
        mixer.AddParameter("SFX");
        mixer.AddGroup("SFX", "SFX");

        GameObject* root = GameObject::Create("Managers");
        root->SetActive(false);
        root->AddComponent<PlayableManager>()->SetDatabase(&playables);
        auto* flat = GameObject::Create("Flat", &root->GetTransform())->AddComponent<AudioSource>();
        auto* spatial = GameObject::Create("Spatial", &root->GetTransform())->AddComponent<AudioSource>();
        spatial->SetMixerGroup(&mixer, "SFX");
        root->AddComponent<AudioManager>()->Configure(&clips, flat, spatial, &mixer);
        root->SetActive(true);  // switches default to off without settings: logged once, then silent
    }
    ~EffectsWorld() {
        Tweening::KillAll();
        Application::Reset();
    }
};

void BM_PooledBursts(benchmark::State& state) {
    EffectsWorld world;
    const int perFrame = static_cast<int>(state.range(0));
    PlayableObjectPool* puffs = PlayableManager::GetPool("puff");
    PlayableObjectPool* labels = PlayableManager::GetPool("label");
    auto frame = [&](int i) {
        for (int k = 0; k < perFrame; ++k) {
            const Vector3 at{static_cast<float>(k % 32), 0, static_cast<float>(i % 16)};
            puffs->PlayAtPosition(at);
            if (k % 4 == 0) static_cast<PlayablePooledTextWithImage*>(labels->GetObject())->Play(at, "+5");
        }
        AudioDevice::Current().Log().Clear();  // the run's report reads it; here it only fills
        Application::StepFrame(Frame);
    };
    for (int i = 0; i < 120; ++i) frame(i);  // warm-up: pools and storage reach their working size
    int i = 0;
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) frame(i++);
    SEASIDE_COUNT_ALLOCS_END(state);
    const int playing = perFrame * 30 + perFrame / 4 * 60;  // half-second puffs, one-second labels
    state.counters["playing"] = playing;
    state.counters["per_effect"] =
        benchmark::Counter(playing, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PooledBursts)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

// Taking from and returning to a pool, alone: the object's activation and deactivation.
void BM_TakeRelease(benchmark::State& state) {
    EffectsWorld world;
    PlayableObjectPool* puffs = PlayableManager::GetPool("puff");
    puffs->Release(puffs->GetObject());
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) puffs->Release(puffs->GetObject());
    SEASIDE_COUNT_ALLOCS_END(state);
}
BENCHMARK(BM_TakeRelease);

void BM_Idle(benchmark::State& state) {
    EffectsWorld world;
    for (int i = 0; i < 10000; ++i) {
        GameObject* object = GameObject::Create("Quiet");
        object->AddComponent<ParticleSystem>();
        object->AddComponent<AudioSource>();
    }
    for (int i = 0; i < 10; ++i) Application::StepFrame(Frame);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) Application::StepFrame(Frame);
    SEASIDE_COUNT_ALLOCS_END(state);
}
BENCHMARK(BM_Idle)->Unit(benchmark::kMicrosecond);



void BM_Sounds(benchmark::State& state) {
    EffectsWorld world;
    const std::string id = "land";
    for (int i = 0; i < 100; ++i) AudioManager::PlayAtPosition(id, {1, 0, 1});
    AudioDevice::Current().Log().Clear();
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        AudioManager::PlayAtPosition(id, {1, 0, 1});
        if (AudioDevice::Current().Log().Sounds().size() >= 1000) AudioDevice::Current().Log().Clear();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
}
BENCHMARK(BM_Sounds);

}  // namespace
