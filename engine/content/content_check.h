#pragma once
// IContentCheck: authoring checks of a component or data asset, run by content validation
// (ValidateContent). Each loaded object that implements it is asked once; an error recorded through
// the report is listed at that object's file and JSON pointer, like any other content error. A
// warning is listed the same way but leaves the content valid (a sound that nothing plays, an
// effect left unset); it may name another place than the checked object's, such as the entry of a
// database that the warning is about.
// The check sees the authored values only: validation runs no lifecycle step.
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/type_macros.h"

namespace seaside {

class ContentLoader;
class GameObject;
class Object;

class ContentCheckReport {
public:
    ContentCheckReport(std::vector<ContentError>& sink, ContentLocation where)
        : _sink(sink), _where(std::move(where)) {}

    // Records an error at the checked object's place in the content.
    void Error(const std::string& message);
    // Records a warning at the checked object's place, or at another place of the content.
    void Warning(const std::string& message);
    void Warning(const ContentLocation& where, const std::string& message);
    const ContentLocation& Where() const { return _where; }
    int ErrorCount() const { return _count; }
    int WarningCount() const { return _warningCount; }

    // The number of scenes in the build list being validated; none when the list itself is broken
    // (its own errors are reported) or when the check runs outside a validation.
    std::optional<std::size_t> BuildSceneCount() const { return _buildSceneCount; }
    void SetBuildSceneCount(std::optional<std::size_t> count) { _buildSceneCount = count; }

    // The root objects of the scene file being checked, for checks that need their whole scene;
    // none for prefabs, assets and checks outside a validation.
    const std::vector<GameObject*>* SceneRoots() const { return _sceneRoots; }
    void SetSceneRoots(const std::vector<GameObject*>* roots) { _sceneRoots = roots; }

    // Where a built component or object came from (the file and the pointer of its entry, or of
    // the prefab instance it was copied with); none outside a validation.
    const ContentLocation* OriginOf(const Object& object) const;
    // The template of a prefab file of the directory being validated, for checks that follow a
    // prefab named by a path; none when it has errors (they are reported on their own) or outside
    // a validation.
    const GameObject* PrefabTemplate(const std::string& path) const;
    void SetLoader(ContentLoader* loader) { _loader = loader; }

private:
    std::vector<ContentError>& _sink;
    ContentLocation _where;
    int _count = 0;
    int _warningCount = 0;
    ContentLoader* _loader = nullptr;
    std::optional<std::size_t> _buildSceneCount;
    const std::vector<GameObject*>* _sceneRoots = nullptr;
};

class IContentCheck {
    SEASIDE_INTERFACE(IContentCheck)

public:
    virtual ~IContentCheck() = default;
    virtual void CheckContent(ContentCheckReport& report) const = 0;
};

}  // namespace seaside
