/*
 * Builds one player per sound id when the manager wakes, then serves the static play calls by
 * looking the id up and playing on a shared audio source. Waking has to come after the database
 * and sources are set, since players take their clip, source and defaults at that moment. While
 * enabled, the manager also listens to three boolean settings and passes them on to the mixer and
 * the haptics. Only the object held in `_instance` does any of this; a second manager stays
 * passive.
 */
#include "game/presentation/audio_manager.h"

#include "engine/core/transform.h"
#include "game/framework/velto_logger.h"
#include "game/persistence/settings_database.h"

namespace seaside {

AudioManager::AudioClipPlayer::AudioClipPlayer(const AudioClipEntry& entry, AudioSource* source)
    : _clip(entry.Clip),
      _source(source),
      _defaultVolume(entry.DefaultVolume),
      _defaultPitch(entry.DefaultPitch),
      _hapticType(entry.HapticType) {}

// Needs a live source and does not check for one; `FindPlayer` turns away players without it
// before this is reached.
void AudioManager::AudioClipPlayer::Play(std::optional<float> volume, std::optional<float> pitch) const {
    AudioSource* source = _source.Get();
    // Players share their source, so volume and pitch are set on each play; otherwise the values
    // of the previous sound would carry over. `value_or` tests for presence, so a given volume of
    // 0 stays 0 and does not become the default.
    source->SetVolume(volume.value_or(_defaultVolume));
    source->SetPitch(pitch.value_or(_defaultPitch));
    source->PlayOneShot(_clip.Get());
    HapticsManager::Haptic(_hapticType);
}

// Has to run before `Awake`: players already built keep the sources they were given, and a later
// call does not rebuild them.
void AudioManager::Configure(AudioClipDatabase* database, AudioSource* source2D, AudioSource* source3D,
                             AudioMixer* mixer) {
    _database = database;
    _audioSource2D = source2D;
    _audioSource3D = source3D;
    _audioMixer = mixer;
}

// To be set before the manager is enabled. `OnDisable` removes its listeners by these keys, so
// changing them in between would leave the old listeners in place.
void AudioManager::SetSettingsKeys(std::string sfx, std::string music, std::string vibration) {
    _sfxDatabaseKey = std::move(sfx);
    _musicDatabaseKey = std::move(music);
    _vibrationDatabaseKey = std::move(vibration);
}

void AudioManager::Awake() {
    Singleton::Awake();
    // The base class call comes first because `_instance` is compared right after it. An object
    // that is not the instance builds no players.
    if (_instance.Get() != this) return;
    if (!_database) {
        VeltoLogger::Error("AudioManager has no audio clip database", this);
        return;
    }
    _audioPlayers.reserve(_database->Entries().size());
    for (const AudioClipEntry& entry : _database->Entries()) {
        // The source may be null here. The player is still made, and the lack is reported when the
        // sound is asked for.
        AudioSource* source = entry.IsSpatial ? _audioSource3D.Get() : _audioSource2D.Get();
        // `try_emplace` leaves an existing player untouched and returns false, which is how a
        // repeated id is noticed while the first entry stays in use.
        if (!_audioPlayers.try_emplace(entry.Key, entry, source).second)
            VeltoLogger::Error("Audio id:[" + entry.Key + "] is in the database twice; the first entry is used", this);
    }
}

void AudioManager::OnEnable() {
    if (_instance.Get() != this) return;
    SettingsDatabase::AddBooleanChangeListener(_sfxDatabaseKey, this, &AudioManager::SetSFXEnabled);
    SettingsDatabase::AddBooleanChangeListener(_musicDatabaseKey, this, &AudioManager::SetMusicEnabled);
    SettingsDatabase::AddBooleanChangeListener(_vibrationDatabaseKey, this, &AudioManager::SetVibrationEnabled);
    // Listeners are told of changes, so the current values are fetched once here; without this the
    // mixer and haptics would keep their earlier state until a setting changed.
    SetSFXEnabled(SettingsDatabase::GetBool(_sfxDatabaseKey));
    SetMusicEnabled(SettingsDatabase::GetBool(_musicDatabaseKey));
    SetVibrationEnabled(SettingsDatabase::GetBool(_vibrationDatabaseKey));
}

void AudioManager::OnDisable() {
    // Mirrors the test in `OnEnable`: an object that is not the instance added no listeners.
    if (_instance.Get() != this) return;
    SettingsDatabase::RemoveBooleanChangeListener(_sfxDatabaseKey, this, &AudioManager::SetSFXEnabled);
    SettingsDatabase::RemoveBooleanChangeListener(_musicDatabaseKey, this, &AudioManager::SetMusicEnabled);
    SettingsDatabase::RemoveBooleanChangeListener(_vibrationDatabaseKey, this, &AudioManager::SetVibrationEnabled);
}

// The setters store their flag before calling this, so without a mixer `SFXEnabled` and
// `MusicEnabled` still report the requested state although no volume changes.
void AudioManager::SetMixerSwitch(const char* parameter, bool enabled) {
    if (!_audioMixer) {
        VeltoLogger::Error("AudioManager has no audio mixer", this);
        return;
    }
    _audioMixer->SetFloat(parameter, enabled ? OnDecibels : OffDecibels);
}

void AudioManager::SetSFXEnabled(bool enabled) {
    _sfxEnabled = enabled;
    SetMixerSwitch(SfxParameter, enabled);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    _musicEnabled = enabled;
    SetMixerSwitch(MusicParameter, enabled);
}

void AudioManager::SetVibrationEnabled(bool enabled) {
    _vibrationEnabled = enabled;
    HapticsManager::SetHapticsEnabled(enabled);
}

// Gives a player that is ready to play, or null after logging why not, so callers need no message
// of their own. The pointer refers into `_audioPlayers`, which is filled in `Awake` and not
// changed by the play calls.
const AudioManager::AudioClipPlayer* AudioManager::FindPlayer(const std::string& audioId) const {
    auto it = _audioPlayers.find(audioId);
    if (it == _audioPlayers.end()) {
        VeltoLogger::Error("Audio clip with id:[" + audioId + "] was not found!", this);
        return nullptr;
    }
    if (!it->second.Source()) {
        VeltoLogger::Error("Audio clip with id:[" + audioId + "] has no audio source to play on", this);
        return nullptr;
    }
    return &it->second;
}

void AudioManager::Play(const std::string& audioId, std::optional<float> volume, std::optional<float> pitch) {
    AudioManager* manager = Instance();
    if (!manager) {
        VeltoLogger::Error("AudioManager: no instance to play [" + audioId + "]");
        return;
    }
    if (const AudioClipPlayer* player = manager->FindPlayer(audioId)) player->Play(volume, pitch);
}

void AudioManager::PlayAtPosition(const std::string& audioId, const Vector3& position, std::optional<float> volume,
                                  std::optional<float> pitch) {
    AudioManager* manager = Instance();
    if (!manager) {
        VeltoLogger::Error("AudioManager: no instance to play [" + audioId + "]");
        return;
    }
    const AudioClipPlayer* player = manager->FindPlayer(audioId);
    if (!player) return;
    // The source is moved before the clip starts, so the sound begins at the right place. It is
    // the shared source that moves, so the next positioned sound moves it again. An entry that is
    // not spatial moves the flat source instead.
    player->Source()->GetTransform().SetPosition(position);
    player->Play(volume, pitch);
}

// The three switches and the players are not registered: they are derived from the settings in
// `OnEnable` and from the database in `Awake`.
SEASIDE_REGISTER(AudioManager) {
    t.Field("_database", &AudioManager::_database)
        .Field("_audioSource2D", &AudioManager::_audioSource2D)
        .Field("_audioSource3D", &AudioManager::_audioSource3D)
        .Field("_audioMixer", &AudioManager::_audioMixer)
        .Field("_sfxDatabaseKey", &AudioManager::_sfxDatabaseKey)
        .Field("_musicDatabaseKey", &AudioManager::_musicDatabaseKey)
        .Field("_vibrationDatabaseKey", &AudioManager::_vibrationDatabaseKey);
}

}  // namespace seaside
