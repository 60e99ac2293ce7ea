#include "engine/content/content.h"

#include <filesystem>
#include <memory>

#include "engine/content/asset_database.h"
#include "engine/content/content_loader.h"
#include "engine/content/content_path.h"
#include "engine/content/json_document.h"
#include "engine/content/validated_build.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"

namespace seaside {
namespace {

constexpr const char* BuildListFile = "build.json";

// Reverses the order of the children at every level below object.
void ReverseChildren(GameObject& object) {
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) {
        child->SetSiblingIndex(0);
        ReverseChildren(child->GetGameObject());
    }
}

// Moves a hierarchy into a scene so that the scene lists its objects in the order a fresh build
// creates them (parents first, children in order): the move itself walks each level's children
// from the last, so they are reversed around it.
void MoveKeepingObjectOrder(GameObject& root, seaside::Scene& scene) {
    ReverseChildren(root);
    Runtime::Get().MoveToScene(root, scene);
    ReverseChildren(root);
}

// The content of one world: its directory, assets and templates, and what validation built.
struct ContentState {
    ContentState() { Reset(""); }
    ContentState(const ContentState&) = delete;
    ContentState& operator=(const ContentState&) = delete;
    ~ContentState() {
        DiscardValidatedBuild(kept);
        DiscardValidatedBuild(adopted);
    }

    std::string directory;
    bool open = false;
    std::unique_ptr<AssetDatabase> assets;
    std::unique_ptr<ContentLoader> loader;
    ValidatedBuild kept;     // what the last clean validation built, not adopted yet
    ValidatedBuild adopted;  // its scenes still waiting to be created (assets and loader moved out)

    void Reset(std::string dir) {
        DiscardValidatedBuild(adopted);
        loader.reset();  // templates may refer to assets: they go first
        assets = std::make_unique<AssetDatabase>(dir);
        loader = std::make_unique<ContentLoader>(dir, *assets);
        directory = std::move(dir);
    }

    // The validated build of dir becomes the state: its assets wake (OnLoaded), its templates and
    // scenes are used from now on.
    void Adopt(std::string dir) {
        DiscardValidatedBuild(adopted);
        loader.reset();
        assets = std::move(kept.assets);
        loader = std::move(kept.loader);
        loader->TrackOrigins(false);
        assets->StartLifecycle();
        adopted.scenes = std::move(kept.scenes);
        kept = {};
        directory = std::move(dir);
    }
};

SEASIDE_WORLD_MODULE(ContentState, WorldOrder::Content);

ContentState& State() { return World::Current().Module<ContentState>(); }

// Creates a scene of the build list from the objects validation built for it: they move from the
// template scene into the scene under construction, which wakes them like freshly built ones. False
// when there is none (or the world was reset since and they are gone): the file is built instead.
bool TakeValidatedScene(ValidatedBuild& build, const std::string& path, seaside::Scene& scene) {
    const auto it = build.scenes.find(path);
    if (it == build.scenes.end()) return false;
    std::vector<Ref<GameObject>> roots = std::move(it->second);
    build.scenes.erase(it);
    const bool whole = std::all_of(roots.begin(), roots.end(), [](const Ref<GameObject>& r) { return r.Get(); });
    if (!whole) {
        DiscardValidatedBuild(build);
        return false;
    }
    for (const Ref<GameObject>& root : roots) MoveKeepingObjectOrder(*root.Get(), scene);
    return true;
}

}  // namespace

bool Content::Open(const std::string& directory, std::vector<ContentError>& errors) {
    ContentState& state = State();
    if (!state.open || state.directory != directory) {
        if (state.kept.loader && state.kept.directory == directory) {
            state.Adopt(directory);
        } else {
            state.Reset(directory);
        }
    }
    DiscardValidatedBuild(state.kept);  // kept for another directory, or the open one is in use
    state.open = true;
    const std::size_t before = errors.size();
    std::vector<SceneEntry> list = ReadBuildList(directory, errors);
    if (errors.size() != before) return false;
    SceneManager::SetBuildList(std::move(list));
    return true;
}

const std::string& Content::Directory() {
    return State().directory;
}
bool Content::IsOpen() {
    return State().open;
}
std::string Content::DefaultDirectory() {
    return SEASIDE_DEFAULT_CONTENT_DIR;
}

SceneBuilder Content::Scene(const std::string& path) {
    return [path](seaside::Scene& scene) {
        if (IsOpen() && TakeValidatedScene(State().adopted, path, scene)) return true;
        std::vector<ContentError> errors;
        if (!IsOpen()) {
            errors.push_back({path, "", "no content directory is open"});
        } else {
            Loader().BuildScene(path, scene, errors);
        }
        ContentErrors::RemoveDuplicates(errors);
        ContentErrors::Log(errors);
        return errors.empty();
    };
}

Asset* Content::LoadAsset(const std::string& path, std::vector<ContentError>& errors) {
    const std::size_t before = errors.size();
    Asset* asset = Assets().Load(path, errors);
    std::vector<ContentError> added(errors.begin() + static_cast<std::ptrdiff_t>(before), errors.end());
    ContentErrors::RemoveDuplicates(added);
    errors.resize(before);
    errors.insert(errors.end(), added.begin(), added.end());
    return asset;
}

GameObject* Content::InstantiatePrefab(const std::string& path, Transform* parent) {
    std::vector<ContentError> errors;
    GameObject* made = InstantiatePrefab(path, parent, errors);
    ContentErrors::Log(errors);
    return made;
}

GameObject* Content::InstantiatePrefab(const std::string& path, Transform* parent,
                                       std::vector<ContentError>& errors) {
    std::vector<ContentError> found;
    GameObject* made = Loader().InstantiatePrefab(path, parent, found);
    ContentErrors::RemoveDuplicates(found);
    errors.insert(errors.end(), found.begin(), found.end());
    return made;
}

std::vector<SceneEntry> Content::ReadBuildList(const std::string& directory,
                                               std::vector<ContentError>& errors) {
    std::vector<SceneEntry> list;
    Json document;
    if (JsonDocument::Read(directory, BuildListFile, document, errors) != JsonDocument::ReadResult::Ok)
        return list;
    auto error = [&](const std::string& pointer, std::string message) {
        errors.push_back({BuildListFile, pointer, std::move(message)});
    };
    if (!document.is_object()) {
        error("", "expected a build list {\"scenes\": [\"scenes/start.json\", ...]}, found " +
                      detail::JsonTypeName(document));
        return list;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "scenes")
            error(JsonPointerAppend("", it.key()), "unknown field \"" + it.key() + "\" of the build list");
    const auto scenes = document.find("scenes");
    if (scenes == document.end() || !scenes->is_array()) {
        error("/scenes", scenes == document.end()
                             ? "missing field \"scenes\""
                             : "expected list of scene paths, found " + detail::JsonTypeName(*scenes));
        return list;
    }
    if (scenes->empty()) error("/scenes", "the build list is empty: index 0 is the start scene");
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const Json& entry = (*scenes)[i];
        const std::string pointer = JsonPointerAppend("/scenes", i);
        if (!entry.is_string()) {
            error(pointer, "expected string, found " + detail::JsonTypeName(entry));
            continue;
        }
        const std::string path = entry.get<std::string>();
        if (!ContentPath::Problem(path).empty()) {
            error(pointer, ContentPath::BadPathMessage(path));
            continue;
        }
        if (const std::string problem = JsonDocument::FileProblem(ContentPath::Resolve(directory, path), path);
            !problem.empty()) {
            error(pointer, problem);
            continue;
        }
        list.push_back({ContentPath::Stem(path), Scene(path)});
    }
    return list;
}

void Content::KeepValidatedBuild(ValidatedBuild build) {
    ContentState& state = State();
    DiscardValidatedBuild(state.kept);
    state.kept = std::move(build);
}

void Content::Clear() {
    ContentState& state = State();
    DiscardValidatedBuild(state.kept);
    state.Reset(state.directory);
}

void Content::Close() {
    ContentState& state = State();
    DiscardValidatedBuild(state.kept);
    state.Reset("");
    state.open = false;
}

AssetDatabase& Content::Assets() {
    return *State().assets;
}
ContentLoader& Content::Loader() {
    return *State().loader;
}

}  // namespace seaside
