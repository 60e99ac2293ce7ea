/*
 * Applies the global settings, keeps an object across scene loads, loads the gameplay scene by its
 * build index and opens the data-safety page. The initializer's Awake passes the settings to the
 * tweening and application facilities, then publishes the asset in a slot of the current world.
 * OpenUrl later takes the store host from that slot but the identifier from Application, so both
 * depend on that Awake having run.
 */
#include "game/framework/scene_start.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/tween/tweening.h"
#include "engine/ui/url_opener.h"
#include "game/framework/velto_logger.h"

namespace seaside {
namespace {
struct ActiveSettings {
    Ref<GameSettings> settings;
};
Ref<GameSettings>& ActiveSettingsRef() { return World::Current().Value<ActiveSettings>().settings; }
}

const GameSettings* GameSettings::Active() { return ActiveSettingsRef().Get(); }
// The slot's Ref takes a non-const pointer, hence the cast; Active() hands the asset out as const
// again.
void GameSettings::SetActive(const GameSettings* settings) { ActiveSettingsRef() = const_cast<GameSettings*>(settings); }

void GameSettingsInitializer::Awake() {
    const GameSettings* settings = _settings.Get();
    if (!settings) {
        VeltoLogger::Error("GameSettingsInitializer has no settings asset", this);
        // Nothing is applied without an asset, and the active settings stay as they were.
        return;
    }
    Tweening::SetCapacity(settings->TweensCapacity(), settings->SequencesCapacity());
    Application::SetTargetFrameRate(settings->TargetFps());
    Application::SetIdentifier(settings->ApplicationIdentifier());
    GameSettings::SetActive(settings);
}

void PersistAcrossScenes::Awake() { DontDestroyOnLoad(gameObject()); }

void GameplaySceneLoader::Start() { SceneManager::LoadScene(_startSceneIndex); }

void GameplaySceneLoader::CheckContent(ContentCheckReport& report) const {
    const std::optional<std::size_t> scenes = report.BuildSceneCount();
    // Without a known scene count the index can't be judged, so it passes. With 3 scenes, index 2
    // passes and 3 is reported.
    if (!scenes || _startSceneIndex < static_cast<long long>(*scenes)) return;
    report.Error(fmt::format("_startSceneIndex {} is not a scene of the build list, which has {} scene{}",
                             _startSceneIndex, *scenes, *scenes == 1 ? "" : "s"));
}

std::string PrivacyPolicyUrlOpener::DataSafetyUrl(const std::string& storeHost, const std::string& appIdentifier) {
    std::string id;
    // Percent-encodes each byte outside the unreserved set, so "my app" becomes "my%20app". The
    // unsigned type keeps std::isalnum defined for bytes above 127 and the hex at two digits.
    for (unsigned char c : appIdentifier) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            id += static_cast<char>(c);
        } else {
            id += fmt::format("%{:02X}", c);
        }
    }
    // Trailing slashes are dropped because the path appended below brings its own.
    std::string host = storeHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/store/apps/datasafety?id=" + id;
}

void PrivacyPolicyUrlOpener::OpenUrl() {
    // The override is opened exactly as authored, with no encoding and no use of the settings.
    if (_overrideUrl) {
        UrlOpener::Open(_url);
        return;
    }
    const GameSettings* settings = GameSettings::Active();
    // Stands in while no settings are active, supplying the host from the field's initializer.
    static const GameSettings defaults;
    const std::string& host = (settings ? settings : &defaults)->StoreHost();
    UrlOpener::Open(DataSafetyUrl(host, Application::Identifier()));
}

SEASIDE_REGISTER(GameSettings) {
    // The tweening facility reserves its whole capacity at start: a few hundred thousand at most.
    t.Field("TargetFps", &GameSettings::_targetFps, FieldRange{1, 1000})
        .Field("TweensCapacity", &GameSettings::_tweensCapacity, FieldRange{1, 200000})
        .Field("SequencesCapacity", &GameSettings::_sequencesCapacity, FieldRange{1, 50000})
        .Field("StoreHost", &GameSettings::_storeHost)
        .Field("ApplicationIdentifier", &GameSettings::_applicationIdentifier);
}
SEASIDE_REGISTER(GameSettingsInitializer) { t.Field("_settings", &GameSettingsInitializer::_settings); }
SEASIDE_REGISTER(PersistAcrossScenes) {}
SEASIDE_REGISTER(GameplaySceneLoader) {
    // Index 0 is the start scene that holds the loader; the upper bound comes from the build list.
    t.Field("_startSceneIndex", &GameplaySceneLoader::_startSceneIndex, FieldRange{1, 1000})
        .Implements<IContentCheck>();
}
SEASIDE_REGISTER(PrivacyPolicyUrlOpener) {
    t.Field("_overrideUrl", &PrivacyPolicyUrlOpener::_overrideUrl)
        .Field("_url", &PrivacyPolicyUrlOpener::_url)
        .Method("OpenUrl", &PrivacyPolicyUrlOpener::OpenUrl);
}

}  // namespace seaside
