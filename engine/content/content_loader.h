#pragma once
// ContentLoader: builds scenes and prefabs from the content files of one directory. Prefab templates
// are built once into the template scene (dormant, never updated) and copied with Instantiate, so two
// instances are independent copies whose internal references point inside each copy.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"

namespace seaside {

class AssetDatabase;
class GameObject;
class Object;
class Scene;
class Transform;

class ContentLoader {
public:
    ContentLoader(std::string directory, AssetDatabase& assets);
    ~ContentLoader();  // destroys the templates it built
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    const std::string& Directory() const { return _directory; }
    AssetDatabase& Assets() { return _assets; }

    // Builds the objects of a scene file into target, which is either the scene whose builder is
    // running or the template scene; they stay dormant until the runtime wakes the scene. On any
    // error nothing is left behind, unless keepOnError (validation inspects what could be built).
    bool BuildScene(const std::string& path, Scene& target, std::vector<ContentError>& errors,
                    std::vector<GameObject*>* roots = nullptr, bool keepOnError = false);

    // The dormant template of a prefab file, or nullptr with errors. A missing file, a bad path or
    // a cycle of prefabs is reported at the referrer when one is given.
    GameObject* PrefabTemplate(const std::string& path, std::vector<ContentError>& errors,
                               const ContentLocation* referrer = nullptr);
    // A copy of a prefab: awakened inside the call, unless made while a scene is being built.
    GameObject* InstantiatePrefab(const std::string& path, Transform* parent,
                                  std::vector<ContentError>& errors);

    // Forgets every template (tests, or content that changed on disk).
    void Clear();

    // Validation remembers where each built component and asset came from; turning it off forgets.
    void TrackOrigins(bool track) {
        _trackOrigins = track;
        if (!track) _origins.clear();
    }
    void RecordOrigin(const Object& object, ContentLocation where);
    const ContentLocation* OriginOf(const Object& object) const;

private:
    struct Template {
        Ref<GameObject> root;
        std::vector<ContentError> errors;
        bool failed = false;
    };

    GameObject* BuildTemplate(const std::string& path, const Json& document,
                              std::vector<ContentError>& errors);

    std::string _directory;
    AssetDatabase& _assets;
    std::map<std::string, Template, std::less<>> _templates;
    std::vector<std::string> _building;  // prefabs whose templates are being built, outermost first
    bool _trackOrigins = false;
    std::unordered_map<std::uint64_t, ContentLocation> _origins;  // by object id
};

// Destroys objects that were built but must not stay: they never woke, so no callbacks run.
void DiscardBuiltObjects(const std::vector<GameObject*>& roots);

}  // namespace seaside
