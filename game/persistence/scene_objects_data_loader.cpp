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
    AddSceneSavers();
    // An exception thrown by one Load() stops the rest and propagates: a broken load is a bug.
    for (ILoadable* loadable : CollectLoadables()) loadable->Load();
}

// Savers of the whole scene that content does not place, named by their registered type so that
// the store does not depend on what they keep. One is added only where the scene has none.
void SceneObjectsDataLoader::AddSceneSavers() {
    for (const char* name : SceneSaverTypes) {
        const TypeInfo* type = Registry::Find(name);
        if (!type || !type->factory) continue;
        std::vector<Component*> present;
        FindObjectsOfType(*type, present, /*includeInactive=*/true);
        if (!present.empty()) continue;
        std::unique_ptr<Object> made = type->factory();
        if (auto* component = dynamic_cast<Component*>(made.get())) {
            made.release();
            GetGameObject().AddComponent(std::unique_ptr<Component>(component));
        }
    }
}

std::vector<ILoadable*> SceneObjectsDataLoader::CollectLoadables() {
    std::vector<ILoadable*> loadables = FindObjectsOfType<ILoadable>(/*includeInactive=*/true);
    std::stable_sort(loadables.begin(), loadables.end(),
                     [](const ILoadable* a, const ILoadable* b) { return a->LoadOrder() < b->LoadOrder(); });
    return loadables;
}

SEASIDE_REGISTER(SceneObjectsDataLoader) {}

}  // namespace seaside
