/*
 * Holds an object's component list and its cached active flag, and leaves creation and lifecycle
 * work to Runtime. SetActive first brings the cached flags below the object up to date and only
 * then has Runtime activate or deactivate the hierarchy. Attach stores a component and sets its
 * owner before Runtime hears of it.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"

namespace seaside {

GameObject::GameObject() {
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    _transform->_gameObject = this;
    _transform->_awake = true;  // transforms have no lifecycle of their own
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order so that the transform, which others may read, goes last.
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Get().CreateObject(std::move(name), parent);
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name, Transform* parent) {
    return Runtime::Get().CreateObject(std::move(name), parent, &scene);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform->Parent();
    // With its own flag set under an inactive parent, an object still gets false here; a root
    // depends on its own flag alone.
    const bool active = _activeSelf && (!parent || parent->GetGameObject()._activeInHierarchy);
    if (active == _activeInHierarchy) return;  // nothing below changes either
    _activeInHierarchy = active;
    for (Transform* child : _transform->Children()) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool wasActive = _activeInHierarchy;
    _activeSelf = active;
    RefreshActiveInHierarchy();
    const bool nowActive = _activeInHierarchy;
    // Under an inactive parent both values are false, so only the flag is stored and no lifecycle
    // work runs. The same holds for a dormant object, whose components have not been woken yet.
    if (_dormant || wasActive == nowActive) return;
    if (nowActive) {
        Runtime::Get().ActivateHierarchy(*this);
    } else {
        Runtime::Get().DeactivateHierarchy(*this);
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must be between 0 and 31, not " + std::to_string(layer), this);
        return;
    }
    _layer = layer;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    // The component must not be null, as its owner is written at once. The raw pointer stays valid
    // after the move because the list then owns the same object.
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    Runtime::Get().OnAttached(*raw);
    return raw;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : _components)
        if (type.isInstance && type.isInstance(c.get())) return c.get();
    return nullptr;
}

bool GameObject::IsPersistent() const { return _scene == &SceneManager::PersistentScene(); }

SEASIDE_REGISTER(GameObject) { t.Method("SetActive", &GameObject::SetActive); }

}  // namespace seaside
