/*
 * Empties a kept build so that nothing goes away while something left may refer to it.
 */
#include "engine/content/validated_build.h"

#include "engine/core/game_object.h"

namespace seaside {

void DiscardValidatedBuild(ValidatedBuild& build) {
    // Roots are collected before the map is cleared; those already destroyed are skipped.
    std::vector<GameObject*> roots;
    for (const auto& [path, sceneRoots] : build.scenes)
        for (const Ref<GameObject>& root : sceneRoots)
            if (GameObject* object = root.Get()) roots.push_back(object);
    build.scenes.clear();
    DiscardBuiltObjects(roots);
    build.loader.reset();  // its templates may refer to the assets
    build.assets.reset();
    build.directory.clear();
}

}  // namespace seaside
