#pragma once
// AudioManager: plays the game's short sounds by id. Each id of the clip database gets one player
// at creation, bound to the flat source or the positioned one; playing sets that source's volume
// and pitch (the given ones or the entry's defaults), starts the clip as a one-shot that overlaps
// what the source plays, and fires the entry's haptic pulse. The player's switches are applied to
// the mixer ("SFX", "BGM": 0 dB on, -80 dB off) and to the haptics device whenever the manager is
// enabled and on every change of the settings. Sounds of switched-off effects still play (at -80 dB)
// and still pulse.
//
// An unknown id, or a manager without the source an entry needs, is logged and skipped.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/framework/singleton.h"
#include "game/presentation/audio_clip_database.h"

namespace seaside {

class AudioManager : public Singleton<AudioManager> {
    SEASIDE_TYPE(AudioManager, Singleton<AudioManager>)

public:
    static constexpr const char* SfxParameter = "SFX";
    static constexpr const char* MusicParameter = "BGM";
    static constexpr float OnDecibels = 0;
    static constexpr float OffDecibels = -80;

    class AudioClipPlayer {
    public:
        AudioClipPlayer(const AudioClipEntry& entry, AudioSource* source);
        void Play(std::optional<float> volume, std::optional<float> pitch) const;
        AudioSource* Source() const { return _source.Get(); }

    private:
        Ref<AudioClip> _clip;
        Ref<AudioSource> _source;
        float _defaultVolume;
        float _defaultPitch;
        HapticsManager::HapticType _hapticType;
    };

    static void Play(const std::string& audioId, std::optional<float> volume = {},
                     std::optional<float> pitch = {});
    static void PlayAtPosition(const std::string& audioId, const Vector3& position,
                               std::optional<float> volume = {}, std::optional<float> pitch = {});
    static AudioManager* Instance() { return _instance.Get(); }

    bool SFXEnabled() const { return _sfxEnabled; }
    bool MusicEnabled() const { return _musicEnabled; }
    bool VibrationEnabled() const { return _vibrationEnabled; }
    void SetSFXEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    void SetVibrationEnabled(bool enabled);

    // Set up in code (tests, tools) before the object wakes.
    void Configure(AudioClipDatabase* database, AudioSource* source2D, AudioSource* source3D, AudioMixer* mixer);
    void SetSettingsKeys(std::string sfx, std::string music, std::string vibration);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const AudioClipPlayer* FindPlayer(const std::string& audioId) const;
    void SetMixerSwitch(const char* parameter, bool enabled);

    Ref<AudioClipDatabase> _database;
    Ref<AudioSource> _audioSource2D;
    Ref<AudioSource> _audioSource3D;
    Ref<AudioMixer> _audioMixer;
    std::string _sfxDatabaseKey;
    std::string _musicDatabaseKey;
    std::string _vibrationDatabaseKey;
    bool _sfxEnabled = true;
    bool _musicEnabled = true;
    bool _vibrationEnabled = true;
    std::unordered_map<std::string, AudioClipPlayer> _audioPlayers;
};

}  // namespace seaside
