/*
 * Tears down a scene's objects and answers root and path lookups. Both lookups scan the object
 * list in creation order, so among equal names the earliest created root is tried first.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace seaside {

Scene::~Scene() {
    // Unlink the hierarchy first so that no transform reaches a parent that is already gone.
    for (auto& object : _objects) {
        if (!object) continue;
        Transform& t = object->GetTransform();
        t._parent = nullptr;
        t._children.clear();
    }
    _objects.clear();
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects)
        if (object && !object->GetTransform().Parent()) roots.push_back(object.get());
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : RootObjects()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // A root that lacks the rest of the path does not end the search: with two roots named A,
        // "A/B" can still be found under the second.
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

}  // namespace seaside
