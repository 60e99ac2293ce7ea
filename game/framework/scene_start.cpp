#include "game/framework/scene_start.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/tween/tweening.h"
#include "engine/ui/url_opener.h"
#include "game/framework/velto_logger.h"

namespace seaside {
namespace {
Ref<GameSettings> g_activeSettings;
}

const GameSettings* GameSettings::Active() { return g_activeSettings.Get(); }
void GameSettings::SetActive(const GameSettings* settings) { g_activeSettings = const_cast<GameSettings*>(settings); }

void GameSettingsInitializer::Awake() {
    const GameSettings* settings = _settings.Get();
    if (!settings) {
        VeltoLogger::Error("GameSettingsInitializer has no settings asset", this);
        return;
    }
    Tweening::SetCapacity(settings->TweensCapacity(), settings->SequencesCapacity());
    Application::SetTargetFrameRate(settings->TargetFps());
    Application::SetIdentifier(settings->ApplicationIdentifier());
    GameSettings::SetActive(settings);
}

void PersistAcrossScenes::Awake() { DontDestroyOnLoad(gameObject()); }

void GameplaySceneLoader::Start() { SceneManager::LoadScene(_startSceneIndex); }

std::string PrivacyPolicyUrlOpener::DataSafetyUrl(const std::string& storeHost, const std::string& appIdentifier) {
    std::string id;
    for (unsigned char c : appIdentifier) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            id += static_cast<char>(c);
        } else {
            id += fmt::format("%{:02X}", c);
        }
    }
    std::string host = storeHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/store/apps/datasafety?id=" + id;
}

void PrivacyPolicyUrlOpener::OpenUrl() {
    if (_overrideUrl) {
        UrlOpener::Open(_url);
        return;
    }
    const GameSettings* settings = GameSettings::Active();
    static const GameSettings defaults;
    const std::string& host = (settings ? settings : &defaults)->StoreHost();
    UrlOpener::Open(DataSafetyUrl(host, Application::Identifier()));
}

SEASIDE_REGISTER(GameSettings) {
    t.Field("TargetFps", &GameSettings::_targetFps)
        .Field("TweensCapacity", &GameSettings::_tweensCapacity)
        .Field("SequencesCapacity", &GameSettings::_sequencesCapacity)
        .Field("StoreHost", &GameSettings::_storeHost)
        .Field("ApplicationIdentifier", &GameSettings::_applicationIdentifier);
}
SEASIDE_REGISTER(GameSettingsInitializer) { t.Field("_settings", &GameSettingsInitializer::_settings); }
SEASIDE_REGISTER(PersistAcrossScenes) {}
SEASIDE_REGISTER(GameplaySceneLoader) { t.Field("_startSceneIndex", &GameplaySceneLoader::_startSceneIndex); }
SEASIDE_REGISTER(PrivacyPolicyUrlOpener) {
    t.Field("_overrideUrl", &PrivacyPolicyUrlOpener::_overrideUrl)
        .Field("_url", &PrivacyPolicyUrlOpener::_url)
        .Method("OpenUrl", &PrivacyPolicyUrlOpener::OpenUrl);
}

}  // namespace seaside
