#pragma once
// The components that start the game: apply the global settings, keep the start scene's long-lived
// objects across scene loads, move on to the gameplay scene, and open the privacy information page.
#include <string>

#include "engine/content/content_check.h"
#include "engine/core/component.h"
#include "game/framework/game_settings.h"

namespace seaside {

// At creation: the tweening facility's capacity, the target frame rate and the app identifier.
class GameSettingsInitializer : public Component {
    SEASIDE_TYPE(GameSettingsInitializer, Component)

public:
    void Awake() override;

private:
    Ref<GameSettings> _settings;
};

// At creation: marks its own object (with everything below it) as persistent.
class PersistAcrossScenes : public Component {
    SEASIDE_TYPE(PersistAcrossScenes, Component)

public:
    void Awake() override;
};

// At its first frame: loads the gameplay scene, replacing the start scene (persistent objects stay).
// Content validation refuses an index that is not a later scene of the build list: loading the
// start scene again from itself would never reach the gameplay.
class GameplaySceneLoader : public Component, public IContentCheck {
    SEASIDE_TYPE(GameplaySceneLoader, Component)

public:
    void Start() override;
    void CheckContent(ContentCheckReport& report) const override;

private:
    int _startSceneIndex = 1;
};

// Opens the app's data-safety page on the store (or an overriding address); wired to a settings button.
class PrivacyPolicyUrlOpener : public Component {
    SEASIDE_TYPE(PrivacyPolicyUrlOpener, Component)

public:
    void OpenUrl();
    // The store's data-safety address for an app identifier (the identifier percent-encoded).
    static std::string DataSafetyUrl(const std::string& storeHost, const std::string& appIdentifier);

private:
    bool _overrideUrl = false;
    std::string _url;
};

}  // namespace seaside
