/*
 * Gathers the references met while a file is read and resolves them together once its objects
 * exist, so an object may refer to one that comes later in the file. ResolveReference only queues;
 * ResolvePending chooses between an asset load and an object path by the start of the text, checks
 * the type and hands the target to the stored callback. When a reference fails, its callback is
 * not called, so the field is left as it was.
 */
#include "engine/content/file_load_context.h"

#include "engine/content/asset_database.h"
#include "engine/content/content_path.h"
#include "engine/content/object_path.h"
#include "engine/core/game_object.h"

namespace seaside {
namespace {

constexpr std::string_view AssetPrefix = "asset:";

std::string ReferenceForms() {
    return "\"/<object path>[#Type]\", \"asset:<path>\" or null";
}

// An empty path counts as having one. In "a//b" the second search finds a slash right at start; in
// "a/" start reaches the end, 2 of 2; "a/b" passes.
bool HasEmptySegment(std::string_view path) {
    if (path.empty()) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        if (slash == start || (slash == std::string_view::npos && start >= path.size())) return true;
        if (slash == std::string_view::npos) return false;
        start = slash + 1;
    }
}

}  // namespace

// The phrases carry their article because they are placed after "is" in messages. There is no
// default case, so a compiler can warn when a new kind is not handled.
const char* TypeKindName(TypeKind kind) {
    switch (kind) {
        case TypeKind::Object:
            return "an object type";
        case TypeKind::GameObject:
            return "the scene object type";
        case TypeKind::Component:
            return "a component type";
        case TypeKind::Asset:
            return "an asset type";
        case TypeKind::Record:
            return "a record type";
        case TypeKind::Interface:
            return "an interface";
    }
    return "a type";
}

FileLoadContext::FileLoadContext(std::string file, std::vector<ContentError>& errors, AssetDatabase* assets)
    : _file(std::move(file)), _errors(errors), _assets(assets) {}

void FileLoadContext::Error(const std::string& pointer, const std::string& message) {
    _errors.push_back({_file, pointer, message});
}

void FileLoadContext::ResolveReference(const Json& value, const std::string& pointer,
                                       const TypeInfo* expected, std::function<void(Object*)> assign) {
    if (value.is_null()) {
        // Null is queued like the others and not assigned at once. Callbacks therefore run in the
        // order the values were read, and an earlier reference cannot overwrite a later null.
        _pending.push_back({{}, true, pointer, expected, std::move(assign)});
        return;
    }
    if (!value.is_string()) {
        Error(pointer, "expected reference to " + detail::TypeNameOf(expected) + " (" + ReferenceForms() +
                           "), found " + detail::JsonTypeName(value));
        return;
    }
    _pending.push_back({value.get<std::string>(), false, pointer, expected, std::move(assign)});
}

void FileLoadContext::ResolvePending(const std::vector<GameObject*>& roots) {
    // Resolving may load assets, which never add to this file's list; index anyway for safety.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        const Pending& ref = _pending[i];
        if (ref.isNull) {
            // Null fits any expected type, so there is nothing to look up or check.
            ref.assign(nullptr);
            continue;
        }
        Object* target = nullptr;
        if (ref.text.starts_with(AssetPrefix)) {
            target = ResolveAsset(ref);
        } else if (ref.text.starts_with('/')) {
            target = ResolveObjectPath(ref, roots);
        } else {
            Error(ref.pointer, "bad reference \"" + ref.text + "\": expected " + ReferenceForms());
            continue;
        }
        // CheckType dereferences the target, so the null test must come first.
        if (target && CheckType(ref, target)) _pending[i].assign(target);
    }
    _pending.clear();
}

Object* FileLoadContext::ResolveAsset(const Pending& ref) {
    const std::string path = ref.text.substr(AssetPrefix.size());
    // Passed along so that a failed load can be reported at the reference that asked for the
    // asset.
    const ContentLocation here{_file, ref.pointer};
    if (!_assets) {
        Error(ref.pointer, "assets cannot be referred to here");
        return nullptr;
    }
    return _assets->Load(path, _errors, &here);
}

Object* FileLoadContext::ResolveObjectPath(const Pending& ref, const std::vector<GameObject*>& roots) {
    const std::size_t hash = ref.text.find('#');
    // For "/crate/lid#Light" the hash is at 10, so 9 characters from index 1 give "crate/lid". The
    // text starts with '/', so hash is at least 1 and the subtraction cannot wrap; "/#Light" gives
    // an empty path, which is refused next.
    const std::string_view path =
        std::string_view(ref.text).substr(1, hash == std::string::npos ? std::string::npos : hash - 1);
    if (HasEmptySegment(path)) {
        Error(ref.pointer, "bad reference \"" + ref.text + "\": expected " + ReferenceForms());
        return nullptr;
    }
    const ObjectPath::Lookup lookup = ObjectPath::Follow(roots, path);
    GameObject* object = lookup.object;
    const std::string objectPath = "/" + std::string(path);
    if (!lookup.ambiguous.empty()) {
        Error(ref.pointer, "ambiguous reference \"" + ref.text + "\": " + ObjectPath::AmbiguityMessage(lookup, "/"));
        return nullptr;
    }
    if (!object) {
        Error(ref.pointer,
              "dangling reference \"" + ref.text + "\": there is no object \"" + objectPath + "\"");
        return nullptr;
    }
    if (hash == std::string::npos) {
        // A component reference given the object: its first component of the expected type.
        const TypeInfo* expected = ref.expected;
        // A field that wants a component or interface may name just the object. With any other
        // expected type the object itself is returned, and CheckType decides whether it fits.
        if (expected && (expected->kind == TypeKind::Component || expected->kind == TypeKind::Interface)) {
            if (Component* c = object->GetComponent(*expected)) return c;
            Error(ref.pointer, "reference of the wrong type: expected " + expected->name +
                                   ", found GameObject \"" + objectPath + "\" without one");
            return nullptr;
        }
        return object;
    }
    const std::string typeName = ref.text.substr(hash + 1);
    const TypeInfo* type = Registry::Find(typeName);
    if (!type) {
        Error(ref.pointer, "unknown type \"" + typeName + "\" in reference \"" + ref.text + "\"");
        return nullptr;
    }
    // The type after '#' only selects the component; whether that component suits the field is
    // left to CheckType.
    Component* component = object->GetComponent(*type);
    if (!component) {
        Error(ref.pointer,
              "dangling reference \"" + ref.text + "\": \"" + objectPath + "\" has no " + typeName);
        return nullptr;
    }
    return component;
}

// Without an expected type any target is accepted. An expected type that has no isInstance
// function accepts none, so the mismatch is reported.
bool FileLoadContext::CheckType(const Pending& ref, Object* target) {
    if (!ref.expected || (ref.expected->isInstance && ref.expected->isInstance(target))) return true;
    Error(ref.pointer, "reference of the wrong type: expected " + ref.expected->name + ", found " +
                           target->GetType().name + " \"" + ref.text + "\"");
    return false;
}

}  // namespace seaside
