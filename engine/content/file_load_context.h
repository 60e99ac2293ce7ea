#pragma once
// FileLoadContext: what reading authored values needs while one content file is loaded. Errors are
// recorded against the file; references are collected while the file's objects are made and
// resolved once every object of the file exists, so a field may name an object defined later.
//
// Reference forms (a JSON string, or null for none):
//   "asset:<path>"            a data asset, loaded once per path through the asset database
//   "/Root/Child"             an object by path from the file's root objects
//   "/Root/Child#TypeName"    the first component of that registered type (or interface) on it
// A plain object path given to a component (or interface) reference names that object's first
// component of the expected type.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/registry.h"

namespace seaside {

class AssetDatabase;
class GameObject;

class FileLoadContext final : public LoadContext {
public:
    // assets may be null for files that cannot refer to assets.
    FileLoadContext(std::string file, std::vector<ContentError>& errors, AssetDatabase* assets);

    void Error(const std::string& pointer, const std::string& message) override;
    void ResolveReference(const Json& value, const std::string& pointer, const TypeInfo* expected,
                          std::function<void(Object*)> assign) override;

    // Resolves every reference collected so far against the file's root objects, in reading order.
    void ResolvePending(const std::vector<GameObject*>& roots);

    const std::string& File() const { return _file; }
    std::vector<ContentError>& Errors() { return _errors; }

private:
    struct Pending {
        std::string text;  // empty with isNull for JSON null
        bool isNull = false;
        std::string pointer;
        const TypeInfo* expected = nullptr;
        std::function<void(Object*)> assign;
    };

    Object* ResolveAsset(const Pending& ref);
    Object* ResolveObjectPath(const Pending& ref, const std::vector<GameObject*>& roots);
    bool CheckType(const Pending& ref, Object* target);

    std::string _file;
    std::vector<ContentError>& _errors;
    AssetDatabase* _assets;
    std::vector<Pending> _pending;
};

// "an asset type", "a component type", ...: how messages name the kind of a registered type.
const char* TypeKindName(TypeKind kind);

}  // namespace seaside
