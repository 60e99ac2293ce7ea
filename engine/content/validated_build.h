#pragma once
// ValidatedBuild: what a clean validation of a content directory built (ValidateContent), kept for
// the launch that follows it so that nothing is built twice. Content::Open of the same directory
// adopts it: its assets and prefab templates become the game's, and each scene of the build list
// is created from the dormant objects that validation built and checked instead of from its file.
// Any other Open, a new validation or Close discards it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_database.h"
#include "engine/content/content_loader.h"
#include "engine/core/ref.h"

namespace seaside {

class GameObject;

struct ValidatedBuild {
    std::string directory;
    std::unique_ptr<AssetDatabase> assets;
    std::unique_ptr<ContentLoader> loader;  // refers to assets
    // Scene path -> its root objects, dormant in the template scene, in file order.
    std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> scenes;
};

// Destroys what a kept build still holds: its scenes' objects, then the loader's templates, then the
// assets they may refer to.
void DiscardValidatedBuild(ValidatedBuild& build);

}  // namespace seaside
