/*
 * Loads asset files by path, caches each result with its errors, and owns the created assets. Load
 * reads the document, ReadAssetFile checks it and fills the object, and Report turns the entry
 * into a pointer or a list of errors. References between assets lead back into Load while the
 * outer one is still being read, so the entry is stored before its fields. OnLoaded runs at the
 * end of a load, or for all good assets at once in StartLifecycle.
 */
#include "engine/content/asset_database.h"

#include <algorithm>

#include "engine/content/content_path.h"
#include "engine/content/file_load_context.h"
#include "engine/content/json_document.h"

namespace seaside {

AssetDatabase::AssetDatabase(std::string directory, bool callOnLoaded)
    : _directory(std::move(directory)), _callOnLoaded(callOnLoaded) {}

AssetDatabase::~AssetDatabase() = default;

Asset* AssetDatabase::Load(const std::string& path, std::vector<ContentError>& errors,
                           const ContentLocation* referrer) {
    if (auto it = _entries.find(path); it != _entries.end()) {
        Entry& entry = it->second;
        // Reached when assets refer to each other in a circle: if A names B and B names A, B gets
        // the pointer to the half-read A instead of an endless recursion. Its fields may not be
        // filled yet.
        if (entry.loading) return entry.asset.get();
        // A cached failure is reported again, so every referrer learns of it without a second
        // read.
        return Report(entry, path, errors, referrer);
    }
    Json document;
    std::vector<ContentError> fileErrors;
    const JsonDocument::ReadResult read =
        JsonDocument::Read(_directory, path, document, fileErrors, referrer);
    if (read == JsonDocument::ReadResult::BadPath || read == JsonDocument::ReadResult::Missing) {
        // Not cached: the file may still appear, and the error belongs to each referrer.
        errors.insert(errors.end(), fileErrors.begin(), fileErrors.end());
        return nullptr;
    }
    Entry& entry = _entries[path];
    // Numbered when the load begins, so an asset comes before those it pulls in while its fields
    // are read.
    entry.order = _loadCount++;
    entry.errors = std::move(fileErrors);
    // Referenced assets loaded on the way have finished their own Load by now, so outside a circle
    // their OnLoaded comes first.
    if (read == JsonDocument::ReadResult::Ok && ReadAssetFile(path, document, entry) &&
        entry.errors.empty() && _callOnLoaded)
        entry.asset->OnLoaded();
    return Report(entry, path, errors, referrer);
}

// Any error makes the result null, even if the object was created. A referrer adds one more error
// at the place that named the asset, so the report leads from the broken file to its user.
Asset* AssetDatabase::Report(const Entry& entry, const std::string& path, std::vector<ContentError>& errors,
                             const ContentLocation* referrer) {
    if (entry.errors.empty()) return entry.asset.get();
    errors.insert(errors.end(), entry.errors.begin(), entry.errors.end());
    if (referrer) errors.push_back({referrer->file, referrer->pointer, "asset \"" + path + "\" has errors"});
    return nullptr;
}

bool AssetDatabase::ReadAssetFile(const std::string& path, const Json& document, Entry& entry) {
    auto error = [&](const std::string& pointer, std::string message) {
        entry.errors.push_back({path, pointer, std::move(message)});
    };
    if (!document.is_object()) {
        error("", "expected an asset {\"type\", \"fields\"}, found " + detail::JsonTypeName(document));
        return false;
    }
    // Unknown keys do not end the read, so one pass can report further problems too; the recorded
    // errors still make Load fail.
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "type" && it.key() != "fields")
            error(JsonPointerAppend("", it.key()), "unknown field \"" + it.key() + "\" of an asset file");
    const auto type = document.find("type");
    if (type == document.end() || !type->is_string()) {
        error("/type", type == document.end() ? "missing field \"type\""
                                              : "expected string, found " + detail::JsonTypeName(*type));
        return false;
    }
    const std::string typeName = type->get<std::string>();
    const TypeInfo* info = Registry::Find(typeName);
    if (!info) {
        error("/type", "unknown type \"" + typeName + "\"");
        return false;
    }
    if (info->kind != TypeKind::Asset) {
        error("/type", "\"" + typeName + "\" is " + TypeKindName(info->kind) + ", not an asset type");
        return false;
    }
    if (!info->factory) {
        error("/type", "\"" + typeName + "\" is abstract and cannot be created");
        return false;
    }
    std::unique_ptr<Object> made = info->factory();
    // The kind check above is what makes this downcast valid. Ownership moves from the factory's
    // pointer to the entry.
    entry.asset.reset(static_cast<Asset*>(made.release()));
    entry.asset->SetName(ContentPath::Stem(path));
    entry.asset->SetContentPath(path);

    const auto fields = document.find("fields");
    // Without "fields" the asset keeps its type's default values and counts as loaded.
    if (fields == document.end()) return true;
    if (!fields->is_object()) {
        error("/fields", "expected an object of field values, found " + detail::JsonTypeName(*fields));
        return false;
    }
    // Must cover both reading and resolving, as either may come back to this path through another
    // asset.
    entry.loading = true;
    std::vector<ContentError> fieldErrors;
    FileLoadContext context(path, fieldErrors, this);
    Registry::ReadFields(*info, static_cast<Object*>(entry.asset.get()), *fields, context, "/fields");
    context.ResolvePending({});  // may load other assets; map entries stay where they are
    entry.loading = false;
    // Merged after ResolvePending so that errors found while resolving references count too. The
    // result is true even then; Load checks the error list itself.
    entry.errors.insert(entry.errors.end(), fieldErrors.begin(), fieldErrors.end());
    return true;
}

void AssetDatabase::StartLifecycle() {
    if (_callOnLoaded) return;
    // Set before the loop: an asset that some OnLoaded loads gets its own call from Load, and
    // since Loaded() returned a snapshot it is not called twice.
    _callOnLoaded = true;
    for (Asset* asset : Loaded()) asset->OnLoaded();
}

std::vector<Asset*> AssetDatabase::Loaded() const {
    std::vector<const Entry*> ordered;
    // Failed entries stay in the cache but are left out here, so they get no OnLoaded.
    for (const auto& [path, entry] : _entries)
        if (entry.asset && entry.errors.empty()) ordered.push_back(&entry);
    // The map's order is not the load order, so the entries are sorted by their number.
    std::sort(ordered.begin(), ordered.end(),
              [](const Entry* a, const Entry* b) { return a->order < b->order; });
    std::vector<Asset*> out;
    for (const Entry* e : ordered) out.push_back(e->asset.get());
    return out;
}

void AssetDatabase::Clear() {
    // Destroys the owned assets, so pointers handed out earlier must no longer be used. The load
    // counter and the lifecycle flag stay as they are.
    _entries.clear();
}

}  // namespace seaside
