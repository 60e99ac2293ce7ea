#include "game/persistence/scene_objects_data_loader.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "game/framework/execution_order.h"

namespace seaside {

int SceneObjectsDataLoader::CreationOrder() const {
    return ExecutionOrder::SceneObjectsDataLoader;
}

void SceneObjectsDataLoader::Awake() {
    // An exception thrown by one Load() stops the rest and propagates: a broken load is a bug.
    for (ILoadable* loadable : CollectLoadables()) loadable->Load();
}

std::vector<ILoadable*> SceneObjectsDataLoader::CollectLoadables() {
    std::vector<ILoadable*> loadables = FindObjectsOfType<ILoadable>(/*includeInactive=*/true);
    std::stable_sort(loadables.begin(), loadables.end(),
                     [](const ILoadable* a, const ILoadable* b) { return a->LoadOrder() < b->LoadOrder(); });
    return loadables;
}

SEASIDE_REGISTER(SceneObjectsDataLoader) {}

}  // namespace seaside
