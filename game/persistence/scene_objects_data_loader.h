#pragma once
// SceneObjectsDataLoader: at its creation, calls Load() on every ILoadable component of the loaded
// scenes (inactive ones included), ordered by LoadOrder; equal orders keep the order in which the
// scenes list them. It runs before the scene's singletons (creation order -201), so the managers
// that Load() calls into must already exist: they live in the persistent part of the start scene.
// It also adds to its own object the savers that keep the whole scene (FishStacksSaveHandler: what
// the fish stacks hold) unless the scene places them itself.
#include <vector>

#include "engine/core/component.h"
#include "game/persistence/i_loadable.h"

namespace seaside {

class SceneObjectsDataLoader : public Component {
    SEASIDE_TYPE(SceneObjectsDataLoader, Component)

public:
    int CreationOrder() const override;
    void Awake() override;

    // The loadables of the loaded scenes in load order.
    static std::vector<ILoadable*> CollectLoadables();

    static constexpr const char* SceneSaverTypes[] = {"FishStacksSaveHandler", "CustomerGoodsSaveHandler"};

private:
    void AddSceneSavers();
};

}  // namespace seaside
