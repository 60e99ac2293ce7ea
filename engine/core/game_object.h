#pragma once
// GameObject: a named scene object with an active flag, a layer, a tag, one Transform and a list
// of components. Scenes own their objects; hierarchy is expressed through the transforms.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace seaside {

class Scene;

class GameObject : public Object {
    SEASIDE_TYPE(GameObject, Object)

public:
    GameObject();
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an object in the active scene (or under parent, in the parent's scene). Components
    // added to it later are awakened at once, as for any object created at run time.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Creates an object in the given scene; in the template scene it stays dormant (a prefab).
    static GameObject* CreateIn(Scene& scene, std::string name, Transform* parent = nullptr);

    Transform& GetTransform() { return *_transform; }
    const Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    // Its own flag and every parent's; cached, kept right by SetActive and reparenting.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating runs Awake (once) and OnEnable of the components that become active, in creation
    // order; deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer);  // 0 … 31; others are logged and ignored
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Adds a component made elsewhere (by a factory of the type registry).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // By concrete type or interface: the first component that is a T.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Depth first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object first, then up the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // By registered type (name lookups for content and filters). Interfaces included.
    Component* GetComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    bool IsDestroyPending() const { return _destroyPending; }
    bool IsPersistent() const;

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;
    friend class Component;

    Component* Attach(std::unique_ptr<Component> component);
    // Recomputes the cached flag from the parent's, and below it where it changed.
    void RefreshActiveInHierarchy();

    Transform* _transform = nullptr;  // always _components[0]
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _dormant = false;  // built but not yet brought to life (content loading, prefab templates)
    bool _destroyPending = false;
};

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    GetComponents(out);
    for (Transform* child : _transform->Children()) child->GetGameObject().GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->Children())
        if (T* t = child->GetGameObject().template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->Parent()) {
        const GameObject& go = t->GetGameObject();
        if (!includeInactive && !go.ActiveInHierarchy()) continue;
        if (T* found = go.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace seaside
