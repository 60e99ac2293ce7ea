/*
 * Builds scenes and prefab templates from JSON files by feeding their objects to a FileBuilder,
 * and discards what was built when a file has errors. A scene goes straight into its target scene,
 * while a prefab is built once in the template scene, cached by path and copied for each instance.
 * Failed prefabs are cached too, with their errors, until Clear. The stack of paths in _building
 * spans nested prefab builds and exposes cycles.
 */
#include "engine/content/content_loader.h"

#include "engine/content/asset_database.h"
#include "engine/content/file_builder.h"
#include "engine/content/json_document.h"
#include "engine/core/application.h"
#include "engine/core/runtime.h"

namespace seaside {
namespace {

// Slot in the high half, generation in the low: slot 2, generation 3 gives 0x200000003. An object
// with another generation in the same slot therefore doesn't find the old one's origin.
std::uint64_t Key(const Object& object) {
    return (std::uint64_t(object.Id().slot) << 32) | object.Id().generation;
}

// Starts at the first use of path, leaving out prefabs that merely led there: building x, a, b and
// meeting a again gives "a -> b -> a".
std::string CycleText(const std::vector<std::string>& building, const std::string& path) {
    std::string text;
    auto first = std::find(building.begin(), building.end(), path);
    for (auto it = first; it != building.end(); ++it) text += *it + " -> ";
    return text + path;
}

}  // namespace

// Takes root objects; null entries are skipped.
void DiscardBuiltObjects(const std::vector<GameObject*>& roots) {
    Scene& templates = SceneManager::TemplateScene();
    for (GameObject* root : roots) {
        if (!root) continue;
        // Out of the scene under construction first, so that the runtime never wakes them, even
        // when destruction has to wait for running lifecycle calls.
        if (root->GetScene() != &templates) Runtime::Get().MoveToScene(*root, templates);
        DestroyImmediate(root);
    }
}

ContentLoader::ContentLoader(std::string directory, AssetDatabase& assets)
    : _directory(std::move(directory)), _assets(assets) {}

ContentLoader::~ContentLoader() {
    Clear();
}

void ContentLoader::Clear() {
    // The roots are collected before the maps are emptied, since the templates' references are the
    // way to them. A template that is already gone reads as none and is skipped.
    std::vector<GameObject*> roots;
    for (auto& [path, entry] : _templates)
        if (GameObject* root = entry.root.Get()) roots.push_back(root);
    _templates.clear();
    _origins.clear();
    DiscardBuiltObjects(roots);
}

// Does nothing while tracking is off; a second record for the same object replaces the first.
void ContentLoader::RecordOrigin(const Object& object, ContentLocation where) {
    if (_trackOrigins) _origins[Key(object)] = std::move(where);
}

// The result points into _origins, so it must not be used after Clear.
const ContentLocation* ContentLoader::OriginOf(const Object& object) const {
    auto it = _origins.find(Key(object));
    return it == _origins.end() ? nullptr : &it->second;
}

bool ContentLoader::BuildScene(const std::string& path, Scene& target, std::vector<ContentError>& errors,
                               std::vector<GameObject*>* roots, bool keepOnError) {
    // Checked before the file is read, so a call at the wrong time builds nothing.
    if (&target != &SceneManager::TemplateScene() && Runtime::Get().constructing != &target) {
        errors.push_back(
            {path, "", "a scene file is built by its scene builder, while its scene is being created"});
        return false;
    }
    // The caller's list may already hold errors, so success means that it did not grow: 2 before
    // and 2 after is a clean build.
    const std::size_t before = errors.size();
    Json document;
    if (JsonDocument::Read(_directory, path, document, errors) != JsonDocument::ReadResult::Ok) return false;
    FileBuilder builder(*this, path, target, errors);
    if (!document.is_object()) {
        builder.Context().Error(
            "", "expected a scene {\"objects\": [...]}, found " + detail::JsonTypeName(document));
        return false;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "objects")
            builder.Context().Error(JsonPointerAppend("", it.key()),
                                    "unknown field \"" + it.key() + "\" of a scene file");
    // A file without "objects" is no error here and adds no objects.
    if (const auto objects = document.find("objects"); objects != document.end()) {
        if (!objects->is_array()) {
            builder.Context().Error("/objects",
                                    "expected list of objects, found " + detail::JsonTypeName(*objects));
        } else {
            for (std::size_t i = 0; i < objects->size(); ++i)
                builder.Build((*objects)[i], JsonPointerAppend("/objects", i), nullptr);
        }
    }
    // Finish must come before the count is compared, so that an error it adds still fails the
    // build.
    builder.Finish();
    const bool ok = errors.size() == before;
    // With keepOnError the objects of a faulty file stay in the target and are handed out through
    // roots, though the result is still false.
    if (!ok && !keepOnError) {
        DiscardBuiltObjects(builder.Roots());
        return false;
    }
    if (roots) *roots = builder.Roots();
    return ok;
}

GameObject* ContentLoader::PrefabTemplate(const std::string& path, std::vector<ContentError>& errors,
                                          const ContentLocation* referrer) {
    auto reportFailure = [&] {
        if (referrer)
            errors.push_back({referrer->file, referrer->pointer, "prefab \"" + path + "\" has errors"});
    };
    // The cycle test comes before the cache: a prefab still being built has no root there yet, so
    // the lookup would miss it and build it again without end.
    if (std::find(_building.begin(), _building.end(), path) != _building.end()) {
        const ContentLocation where = referrer ? *referrer : ContentLocation{path, ""};
        errors.push_back({where.file, where.pointer, "prefab cycle: " + CycleText(_building, path)});
        return nullptr;
    }
    // A failed entry counts as a hit, so its stored errors are repeated without reading the file
    // again.
    if (auto it = _templates.find(path); it != _templates.end() && (it->second.failed || it->second.root)) {
        const Template& entry = it->second;
        errors.insert(errors.end(), entry.errors.begin(), entry.errors.end());
        if (entry.failed) reportFailure();
        return entry.failed ? nullptr : entry.root.Get();
    }
    // New, or its template went with the template scene (the world was reset): build it.
    Json document;
    // A list of its own keeps the caller's earlier errors out of the cache entry and out of
    // BuildTemplate's test for errors.
    std::vector<ContentError> fileErrors;
    const JsonDocument::ReadResult read =
        JsonDocument::Read(_directory, path, document, fileErrors, referrer);
    if (read == JsonDocument::ReadResult::BadPath || read == JsonDocument::ReadResult::Missing) {
        errors.insert(errors.end(), fileErrors.begin(), fileErrors.end());  // not cached: it may still appear
        return nullptr;
    }
    Template& entry = _templates[path];  // map entries stay put while nested prefabs are added
    // Clears what an earlier build left when its root is gone.
    entry = Template{};
    entry.errors = std::move(fileErrors);
    GameObject* root =
        read == JsonDocument::ReadResult::Ok ? BuildTemplate(path, document, entry.errors) : nullptr;
    entry.root = root;
    entry.failed = root == nullptr;
    errors.insert(errors.end(), entry.errors.begin(), entry.errors.end());
    // Added to the caller's list alone, not to the entry, because each use has its own referrer:
    // two uses of a broken prefab share its file errors but each gets its own line.
    if (!root) reportFailure();
    return root;
}

GameObject* ContentLoader::BuildTemplate(const std::string& path, const Json& document,
                                         std::vector<ContentError>& errors) {
    // Pushed before any object is built, so that a nested prefab leading back to this path is
    // caught, and popped once the build ends, since later uses of the path are no cycle.
    _building.push_back(path);
    GameObject* root = nullptr;
    {
        FileBuilder builder(*this, path, SceneManager::TemplateScene(), errors);
        if (!document.is_object() || !document.contains("root")) {
            builder.Context().Error(
                "", document.is_object()
                        ? "missing field \"root\""
                        : "expected a prefab {\"root\": {object}}, found " + detail::JsonTypeName(document));
        } else {
            for (auto it = document.begin(); it != document.end(); ++it)
                if (it.key() != "root")
                    builder.Context().Error(JsonPointerAppend("", it.key()),
                                            "unknown field \"" + it.key() + "\" of a prefab file");
            root = builder.Build(document["root"], "/root", nullptr);
        }
        builder.Finish();
        // Any error fails the template, even if a root was built. Testing for empty is enough
        // because the list holds this prefab's errors alone.
        if (!errors.empty()) {
            DiscardBuiltObjects(builder.Roots());
            root = nullptr;
        }
    }
    _building.pop_back();
    return root;
}

// Copies the cached template and leaves it untouched for later calls; nullptr when the prefab has
// errors.
GameObject* ContentLoader::InstantiatePrefab(const std::string& path, Transform* parent,
                                             std::vector<ContentError>& errors) {
    GameObject* prefab = PrefabTemplate(path, errors);
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

}  // namespace seaside
