/*
 * Assembles playables, a playable manager and an audio manager in code, in place of authored
 * prefabs and content files. Templates made by the static helpers go into entries for
 * CreateManager, which puts them in the fixture's own database asset. CreateAudio first sets up
 * persistence with the switch defaults, because the audio manager is given setting keys that refer
 * to them. Both managers are built on an inactive object and woken only once configured. They keep
 * working on the fixture's asset members, which therefore have to last as long as the scene does.
 */
#pragma once
// Small scenes for the presentation tests: playable templates, a manager over them, and an audio
// manager with both sources, a mixer and the player's switches from real settings.
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/persistence/settings_database.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/playable_manager.h"
#include "game/presentation/playable_pooled_cash_pickup.h"
#include "game/presentation/playable_pooled_particle_system.h"
#include "game/presentation/playable_pooled_text_with_image.h"
#include "game/presentation/playable_text_fade_away.h"
#include "game/persistence/save_test_world.h"

namespace seaside::test {

class PresentationTest : public SaveWorldTest {
protected:
    // A template in the holding scene: an object with one component of kind T.
    template <class T>
    static T* Template(const std::string& name, float lifeTime = 1) {
        // Made in the template scene, apart from the scene under test. The lifetime is in seconds;
        // with the default of 1, stepping 1.1 s is enough to see an object return to its pool.
        GameObject* object = GameObject::CreateIn(SceneManager::TemplateScene(), name);
        T* playable = object->AddComponent<T>();
        playable->SetLifeTime(true, lifeTime);
        return playable;
    }
    static PlayablePooledTextWithImage* TextTemplate(const std::string& name, float lifeTime = 1) {
        auto* playable = Template<PlayablePooledTextWithImage>(name, lifeTime);
        // The fields are set by their registered names, so these strings have to follow any rename
        // in the component. An end alpha of 0 makes both text and icon fade out completely.
        Registry::SetField(*playable, "_text", Ref<Text>(playable->GetGameObject().AddComponent<Text>()));
        Registry::SetField(*playable, "_icon", Ref<Image>(playable->GetGameObject().AddComponent<Image>()));
        Registry::SetField(*playable, "_endAlpha", 0.0f);
        return playable;
    }
    static PlayablePooledParticleSystem* ParticlesTemplate(const std::string& name) {
        auto* playable = Template<PlayablePooledParticleSystem>(name);
        auto* particles = playable->GetGameObject().AddComponent<ParticleSystem>();
        // The emission of 0.5 s ends well within the default lifetime of 1 s.
        particles->SetDuration(0.5f);
        playable->SetParticles(particles);
        return playable;
    }

    PlayableManager* CreateManager(std::vector<PlayablePooledObjectEntry> entries) {
        _playables.SetEntries(std::move(entries));
        GameObject* object = GameObject::Create("Effects");
        // A manager that wakes without a database logs an error and has no pools, so the object
        // stays inactive until the database is set.
        object->SetActive(false);
        auto* manager = object->AddComponent<PlayableManager>();
        manager->SetDatabase(&_playables);
        object->SetActive(true);
        return manager;
    }

    // Settings with the three switches, then the audio manager over a flat and a positioned source.
    AudioManager* CreateAudio(std::vector<AudioClipEntry> entries, bool sfx = true, bool vibration = true) {
        // Music is on in each case; only sound effects and vibration can be switched off by the
        // caller. The key names have to match those given to SetSettingsKeys below.
        _defaults.SetBooleans({{"sfx", sfx}, {"music", true}, {"vibration", vibration}});
        CreatePersistence("1", SaveManagerSettings{}, [&](GameObject& root) {
            auto* settings = root.AddComponent<SettingsDatabase>();
            settings->SetDefaults(&_defaults);
            AddGameDatabase(root, {Ref<Object>(settings)});
        });
        Step();
        _mixer.AddParameter("SFX");
        _mixer.AddParameter("BGM");
        _mixer.AddGroup("SFX", "SFX");
        _clips.SetEntries(std::move(entries));
        GameObject* object = GameObject::Create("Audio");
        object->SetActive(false);
        auto* flat = GameObject::Create("Flat", &object->GetTransform())->AddComponent<AudioSource>();
        auto* spatial = GameObject::Create("Spatial", &object->GetTransform())->AddComponent<AudioSource>();
        flat->SetMixerGroup(&_mixer, "SFX");
        spatial->SetMixerGroup(&_mixer, "SFX");
        // Both sources play into the same mixer group; the full spatial blend is what sets this
        // one apart as the positioned source.
        spatial->SetSpatialBlend(1);
        auto* manager = object->AddComponent<AudioManager>();
        manager->Configure(&_clips, flat, spatial, &_mixer);
        manager->SetSettingsKeys("sfx", "music", "vibration");
        object->SetActive(true);
        return manager;
    }
    AudioClip* Clip(const std::string& name) {
        // The vector owns the clip through a unique_ptr, so the returned pointer stays valid when
        // later clips make the vector grow, and until the fixture is destroyed.
        auto& clip = _clipAssets.emplace_back(std::make_unique<AudioClip>());
        clip->SetName(name);
        return clip.get();
    }
    static const PlayLog& Played() { return AudioDevice::Current().Log(); }

    // The managers receive pointers to these. gtest destroys a fixture after its TearDown, so they
    // are still there while the world is taken down.
    PlayablePooledObjectDatabase _playables;
    AudioClipDatabase _clips;
    AudioMixer _mixer;
    SettingsDefaultValuesAsset _defaults;
    std::vector<std::unique_ptr<AudioClip>> _clipAssets;
};

}  // namespace seaside::test
