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

// What the checks of one validation share.
struct CheckScope {
    std::vector<ContentError>& errors;
    std::optional<std::size_t> buildSceneCount;
};

void Check(const Object& object, const ContentLocation& where, const CheckScope& scope) {
    const auto* check = dynamic_cast<const IContentCheck*>(&object);
    if (!check) return;
    ContentCheckReport report(scope.errors, where);
    report.SetBuildSceneCount(scope.buildSceneCount);
    check->CheckContent(report);
}

void CheckHierarchy(GameObject& root, const ContentLoader& loader, const std::string& file,
                    const CheckScope& scope) {
    for (const auto& component : root.Components()) {
        const ContentLocation* origin = loader.OriginOf(*component);
        Check(*component, origin ? *origin : ContentLocation{file, ""}, scope);
    }
    for (Transform* child : root.GetTransform().Children())
        CheckHierarchy(child->GetGameObject(), loader, file, scope);
}

}  // namespace

std::vector<ContentError> ValidateContent(const std::string& directory) {
    std::vector<ContentError> errors;
    const std::vector<SceneEntry> buildList = Content::ReadBuildList(directory, errors);
    const CheckScope scope{errors, errors.empty() ? std::optional(buildList.size()) : std::nullopt};

    AssetDatabase assets(directory, /*callOnLoaded=*/false);
    {
        ContentLoader loader(directory, assets);
        loader.TrackOrigins(true);
        Scene& scratch = SceneManager::TemplateScene();
        for (const std::string& path : JsonFilesUnder(directory, "scenes")) {
            std::vector<GameObject*> roots;
            loader.BuildScene(path, scratch, errors, &roots, /*keepOnError=*/true);
            for (GameObject* root : roots) CheckHierarchy(*root, loader, path, scope);
            DiscardBuiltObjects(roots);
        }
        for (const std::string& path : JsonFilesUnder(directory, "prefabs")) {
            if (GameObject* prefab = loader.PrefabTemplate(path, errors))
                CheckHierarchy(*prefab, loader, path, scope);
        }
        for (const std::string& path : JsonFilesUnder(directory, "assets")) assets.Load(path, errors);
    }  // the loader's templates go here, before the assets they may refer to
    for (Asset* asset : assets.Loaded()) Check(*asset, {asset->ContentPath(), ""}, scope);

    ContentErrors::RemoveDuplicates(errors);
    return errors;
}

}  // namespace seaside
