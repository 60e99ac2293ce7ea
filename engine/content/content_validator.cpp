#include "engine/content/content_validator.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/asset_database.h"
#include "engine/content/content.h"
#include "engine/content/content_check.h"
#include "engine/content/content_loader.h"
#include "engine/core/game_object.h"

namespace seaside {
namespace {

// The .json files below directory/folder, as content paths, sorted.
std::vector<std::string> JsonFilesUnder(const std::string& directory, const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code ec;
    const fs::path base(directory);
    for (fs::recursive_directory_iterator it(base / folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        paths.push_back(it->path().lexically_relative(base).generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Check(const Object& object, const ContentLocation& where, std::vector<ContentError>& errors) {
    const auto* check = dynamic_cast<const IContentCheck*>(&object);
    if (!check) return;
    ContentCheckReport report(errors, where);
    check->CheckContent(report);
}

void CheckHierarchy(GameObject& root, const ContentLoader& loader, const std::string& file,
                    std::vector<ContentError>& errors) {
    for (const auto& component : root.Components()) {
        const ContentLocation* origin = loader.OriginOf(*component);
        Check(*component, origin ? *origin : ContentLocation{file, ""}, errors);
    }
    for (Transform* child : root.GetTransform().Children())
        CheckHierarchy(child->GetGameObject(), loader, file, errors);
}

}  // namespace

std::vector<ContentError> ValidateContent(const std::string& directory) {
    std::vector<ContentError> errors;
    Content::ReadBuildList(directory, errors);

    AssetDatabase assets(directory, /*callOnLoaded=*/false);
    {
        ContentLoader loader(directory, assets);
        loader.TrackOrigins(true);
        Scene& scratch = SceneManager::TemplateScene();
        for (const std::string& path : JsonFilesUnder(directory, "scenes")) {
            std::vector<GameObject*> roots;
            loader.BuildScene(path, scratch, errors, &roots, /*keepOnError=*/true);
            for (GameObject* root : roots) CheckHierarchy(*root, loader, path, errors);
            DiscardBuiltObjects(roots);
        }
        for (const std::string& path : JsonFilesUnder(directory, "prefabs")) {
            if (GameObject* prefab = loader.PrefabTemplate(path, errors))
                CheckHierarchy(*prefab, loader, path, errors);
        }
        for (const std::string& path : JsonFilesUnder(directory, "assets")) assets.Load(path, errors);
    }  // the loader's templates go here, before the assets they may refer to
    for (Asset* asset : assets.Loaded()) Check(*asset, {asset->ContentPath(), ""}, errors);

    ContentErrors::RemoveDuplicates(errors);
    return errors;
}

}  // namespace seaside
