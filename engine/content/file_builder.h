#pragma once
// FileBuilder: makes the objects described by one content file (a scene's objects or a prefab's
// root) in a scene where they stay dormant, records every problem against the file, and resolves the
// file's references once all of its objects exist. Internal to the content loader.
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/file_load_context.h"
#include "engine/core/registry.h"

namespace seaside {

class ContentLoader;
class GameObject;
class Scene;
class Transform;

class FileBuilder {
public:
    // target is the scene under construction or the template scene.
    FileBuilder(ContentLoader& loader, std::string file, Scene& target, std::vector<ContentError>& errors);
    ~FileBuilder();
    FileBuilder(const FileBuilder&) = delete;
    FileBuilder& operator=(const FileBuilder&) = delete;

    // An object or a prefab instance under parent (nullptr: a root of the file, which paths start
    // from). Returns nullptr when nothing could be made.
    GameObject* Build(const Json& entry, const std::string& pointer, Transform* parent);
    // Resolves the file's references; call once, after the last Build.
    void Finish();

    const std::vector<GameObject*>& Roots() const { return _roots; }
    FileLoadContext& Context() { return _context; }

private:
    GameObject* BuildObject(const Json& entry, const std::string& pointer, Transform* parent);
    GameObject* BuildInstance(const Json& entry, const std::string& pointer, Transform* parent);
    GameObject* InstantiateDormant(const GameObject& prefab, Transform* parent);

    void ReadActiveLayerTag(const Json& entry, const std::string& pointer, GameObject& object);
    void ReadTransform(const Json& json, const std::string& pointer, Transform& transform);
    void ReadComponent(const Json& json, const std::string& pointer, GameObject& object);
    void ReadChildren(const Json& entry, const std::string& pointer, GameObject& object);
    void ApplyOverrides(const Json& overrides, const std::string& pointer, GameObject& instance,
                        const std::string& prefabPath);
    void RecordSubtreeOrigin(GameObject& root, const std::string& pointer);
    bool CheckKeys(const Json& entry, const std::string& pointer,
                   std::initializer_list<std::string_view> allowed, const char* what);

    ContentLoader& _loader;
    std::string _file;
    Scene& _target;
    std::vector<ContentError>& _errors;
    FileLoadContext _context;
    std::vector<GameObject*> _roots;
    GameObject* _holder = nullptr;  // parent for parentless instances in the template scene
};

}  // namespace seaside
