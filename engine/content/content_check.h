#pragma once
// IContentCheck: authoring checks of a component or data asset, run by content validation
// (ValidateContent). Each loaded object that implements it is asked once; an error recorded through
// the report is listed at that object's file and JSON pointer, like any other content error.
// The check sees the authored values only: validation runs no lifecycle step.
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/type_macros.h"

namespace seaside {

class GameObject;

class ContentCheckReport {
public:
    ContentCheckReport(std::vector<ContentError>& sink, ContentLocation where)
        : _sink(sink), _where(std::move(where)) {}

    // Records an error at the checked object's place in the content.
    void Error(const std::string& message);
    const ContentLocation& Where() const { return _where; }
    int ErrorCount() const { return _count; }

    // The number of scenes in the build list being validated; none when the list itself is broken
    // (its own errors are reported) or when the check runs outside a validation.
    std::optional<std::size_t> BuildSceneCount() const { return _buildSceneCount; }
    void SetBuildSceneCount(std::optional<std::size_t> count) { _buildSceneCount = count; }

    // The root objects of the scene file being checked, for checks that need their whole scene;
    // none for prefabs, assets and checks outside a validation.
    const std::vector<GameObject*>* SceneRoots() const { return _sceneRoots; }
    void SetSceneRoots(const std::vector<GameObject*>* roots) { _sceneRoots = roots; }

private:
    std::vector<ContentError>& _sink;
    ContentLocation _where;
    int _count = 0;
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
