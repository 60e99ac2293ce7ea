/*
 * Validates a content directory by building all it can and then letting the built objects check
 * themselves. ValidateContent builds the scenes and prefab templates, loads the assets, and only
 * then runs the checks; loading and checks write to the same problem list. Warnings are split off
 * near the end, and the errors that remain decide whether the finished build is handed to Content
 * or discarded.
 */
#include "engine/content/content_validator.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/asset_database.h"
#include "engine/content/content.h"
#include "engine/content/content_check.h"
#include "engine/content/content_loader.h"
#include "engine/content/content_path.h"
#include "engine/content/validated_build.h"
#include "engine/core/game_object.h"

namespace seaside {
namespace {

// The .json files below directory/folder, as content paths, sorted.
std::vector<std::string> JsonFilesUnder(const std::string& directory, const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code ec;
    const fs::path base(directory);
    // A missing folder sets ec, so the loop never runs and the result is empty.
    for (fs::recursive_directory_iterator it(base / folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        // With directory "content", the file content/scenes/a/b.json becomes "scenes/a/b.json",
        // with '/' on every platform.
        paths.push_back(it->path().lexically_relative(base).generic_string());
    }
    // Directory iteration has no specified order; sorting keeps the order of building, and so of
    // the reported problems, the same between runs.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// What the checks of one validation share.
struct CheckScope {
    std::vector<ContentError>& errors;  // the warnings of the checks too, until the end
    ContentLoader* loader = nullptr;
    std::optional<std::size_t> buildSceneCount;
    const std::vector<GameObject*>* sceneRoots = nullptr;  // while a scene file is checked
};

void Check(const Object& object, const ContentLocation& where, const CheckScope& scope) {
    // A cast across the class hierarchy, decided by the runtime type: objects that do not
    // implement the interface are skipped.
    const auto* check = dynamic_cast<const IContentCheck*>(&object);
    if (!check) return;
    ContentCheckReport report(scope.errors, where);
    report.SetBuildSceneCount(scope.buildSceneCount);
    report.SetSceneRoots(scope.sceneRoots);
    report.SetLoader(scope.loader);
    check->CheckContent(report);
}

void CheckHierarchy(GameObject& root, const ContentLoader& loader, const std::string& file,
                    const CheckScope& scope) {
    for (const auto& component : root.Components()) {
        // Without a recorded origin the component is placed at the file as a whole, through an
        // empty pointer.
        const ContentLocation* origin = loader.OriginOf(*component);
        Check(*component, origin ? *origin : ContentLocation{file, ""}, scope);
    }
    for (Transform* child : root.GetTransform().Children())
        CheckHierarchy(child->GetGameObject(), loader, file, scope);
}

// Whether a scene file is one of the build list's (its entries are named by the file's stem).
bool InBuildList(const std::vector<SceneEntry>& buildList, const std::string& path) {
    const std::string name = ContentPath::Stem(path);
    return std::any_of(buildList.begin(), buildList.end(), [&](const SceneEntry& e) { return e.name == name; });
}

}  // namespace

std::vector<ContentError> ValidateContent(const std::string& directory) {
    std::vector<ContentError> warnings;
    return ValidateContent(directory, warnings);
}

std::vector<ContentError> ValidateContent(const std::string& directory, std::vector<ContentError>& warnings) {
    std::vector<ContentError> errors;
    const std::vector<SceneEntry> buildList = Content::ReadBuildList(directory, errors);

    ValidatedBuild build;
    build.directory = directory;
    build.assets = std::make_unique<AssetDatabase>(directory, /*callOnLoaded=*/false);
    // The loader holds a reference to the database. Both live behind unique_ptr, so moving the
    // build later leaves that reference valid.
    build.loader = std::make_unique<ContentLoader>(directory, *build.assets);
    build.loader->TrackOrigins(true);
    // At this point errors holds only what reading the build list reported. Taken after the scenes
    // were built, the same test would also withhold the count for a broken scene.
    const CheckScope scope{errors, build.loader.get(),
                           errors.empty() ? std::optional(buildList.size()) : std::nullopt};
    Scene& scratch = SceneManager::TemplateScene();
    // Everything is built and loaded before any check runs, so a check sees every asset of the
    // directory (a scene's check may look up a database that only another scene refers to).
    std::vector<std::pair<std::string, std::vector<GameObject*>>> scenes;
    for (const std::string& path : JsonFilesUnder(directory, "scenes")) {
        std::vector<GameObject*> roots;
        build.loader->BuildScene(path, scratch, errors, &roots, /*keepOnError=*/true);
        scenes.emplace_back(path, std::move(roots));
    }
    std::vector<std::pair<std::string, GameObject*>> prefabs;
    for (const std::string& path : JsonFilesUnder(directory, "prefabs")) {
        if (GameObject* prefab = build.loader->PrefabTemplate(path, errors)) prefabs.emplace_back(path, prefab);
    }
    for (const std::string& path : JsonFilesUnder(directory, "assets")) build.assets->Load(path, errors);

    for (auto& [path, roots] : scenes) {
        // The copy still refers to the same error list, but its sceneRoots stays out of the shared
        // scope, so the prefab and asset checks below see none.
        CheckScope sceneScope = scope;
        sceneScope.sceneRoots = &roots;
        for (GameObject* root : roots) CheckHierarchy(*root, *build.loader, path, sceneScope);
    }
    for (const auto& [path, prefab] : prefabs) CheckHierarchy(*prefab, *build.loader, path, scope);
    for (Asset* asset : build.assets->Loaded()) Check(*asset, {asset->ContentPath(), ""}, scope);
    for (auto& [path, roots] : scenes) {
        if (InBuildList(buildList, path)) {
            build.scenes[path].assign(roots.begin(), roots.end());
        } else {
            // Scenes outside the build list are released only now, because the checks above still
            // read their objects.
            DiscardBuiltObjects(roots);
        }
    }
    ContentErrors::RemoveDuplicates(errors);
    // From here errors holds no warnings: a directory with three warnings and no errors leaves it
    // empty, and its build is kept.
    warnings = ContentErrors::TakeWarnings(errors);
    if (errors.empty()) {
        Content::KeepValidatedBuild(std::move(build));  // the launch that follows builds nothing again
    } else {
        DiscardValidatedBuild(build);
    }
    return errors;
}

}  // namespace seaside
