#pragma once
// Content: the game's entry to its content directory (scenes, prefabs and data assets as JSON files;
// docs/content-format.md describes them). Paths are relative to the directory, with '/' separators.
//
//   std::vector<ContentError> errors;
//   if (!Content::Open(Content::DefaultDirectory(), errors)) ContentErrors::Log(errors);
//   SceneManager::LoadScene(0);                          // the start scene of build.json
//   auto* money = Content::Load<Resource>("assets/resources/money.json");
//   GameObject* crate = Content::InstantiatePrefab("prefabs/crate.json", parent);
//
// Data assets are loaded once per path and shared for the life of the app. Every problem found while
// loading is reported as "<file>:<json pointer>: <message>"; a file with errors builds nothing.
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"

namespace seaside {

class AssetDatabase;
class ContentLoader;
struct ValidatedBuild;

class Content {
public:
    // Opens a content directory: reads its build list (build.json) and hands it to the scene
    // manager (index 0 is the start scene). Opening another directory than the current one forgets
    // the assets and prefabs loaded from the old one; a build that validation kept for this
    // directory is adopted instead of loading anew. False (with errors) for a bad build list.
    static bool Open(const std::string& directory, std::vector<ContentError>& errors);
    static const std::string& Directory();
    static bool IsOpen();
    // The game's own content directory (content/ at the repository root).
    static std::string DefaultDirectory();

    // The builder of a scene file, for the build list or SceneManager::CreateScene. It reports
    // problems to the log and builds nothing when there are any.
    static SceneBuilder Scene(const std::string& path);

    // A data asset, loaded on first use and kept for the life of the world.
    static Asset* LoadAsset(const std::string& path, std::vector<ContentError>& errors);
    template <class T>
    static T* Load(const std::string& path) {
        std::vector<ContentError> errors;
        Asset* asset = LoadAsset(path, errors);
        ContentErrors::Log(errors);
        T* typed = dynamic_cast<T*>(asset);
        if (asset && !typed)
            Log::Error(path + ": the asset is a " + asset->GetType().name + ", not a " +
                       T::StaticType().name);
        return typed;
    }

    // A new copy of a prefab under parent (nullptr: a root of the active scene), awakened inside the
    // call unless a scene is being built. nullptr (logged) when the prefab has errors.
    static GameObject* InstantiatePrefab(const std::string& path, Transform* parent = nullptr);
    static GameObject* InstantiatePrefab(const std::string& path, Transform* parent,
                                         std::vector<ContentError>& errors);

    // The build list of a content directory, without setting it.
    static std::vector<SceneEntry> ReadBuildList(const std::string& directory,
                                                 std::vector<ContentError>& errors);

    // Keeps what a clean validation built for the next Open of its directory (ValidateContent
    // calls it; see engine/content/validated_build.h). Replaces a build kept earlier.
    static void KeepValidatedBuild(ValidatedBuild build);

    // Forgets every loaded asset and prefab template; the directory stays open (tests).
    static void Clear();
    // Closes the directory as well.
    static void Close();

    static AssetDatabase& Assets();
    static ContentLoader& Loader();
};

}  // namespace seaside
