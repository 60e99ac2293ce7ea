#pragma once
// GameSettings: the global run-time settings, authored once as a data asset and applied at start by
// GameSettingsInitializer. The store host and the app identifier make the address of the app's
// data-safety page; both are per-distribution configuration.
#include <string>

#include "engine/core/asset.h"

namespace seaside {

class GameSettings : public Asset {
    SEASIDE_TYPE(GameSettings, Asset)

public:
    int TargetFps() const { return _targetFps; }
    int TweensCapacity() const { return _tweensCapacity; }
    int SequencesCapacity() const { return _sequencesCapacity; }
    const std::string& StoreHost() const { return _storeHost; }
    const std::string& ApplicationIdentifier() const { return _applicationIdentifier; }

    // The settings that the initializer applied last (none before that).
    static const GameSettings* Active();
    static void SetActive(const GameSettings* settings);

private:
    int _targetFps = 60;
    int _tweensCapacity = 512;
    int _sequencesCapacity = 128;
    std::string _storeHost = "https://store.example.com";
    std::string _applicationIdentifier = "com.seaside.game";
};

}  // namespace seaside
