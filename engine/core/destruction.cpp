// Destruction: requested during a frame it takes effect at the frame's end; outside a frame at once,
// unless callbacks are running (DispatchScope), then when they return. Every object that goes runs
// OnDisable, then OnDestroy (only if it was awake), and leaves every list before it is freed.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace seaside {

void Runtime::RequestDestroy(GameObject& object) {
    if (object._destroyPending) return;
    object._destroyPending = true;
    _destroyObjects.push_back(&object);
    FlushIfIdle();
}

void Runtime::RequestDestroy(Component& component) {
    if (&component == &component.GetGameObject().GetTransform()) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object instead", &component);
        return;
    }
    if (component._destroyPending) return;
    component._destroyPending = true;
    _destroyComponents.push_back(&component);
    FlushIfIdle();
}

void Runtime::DestroyNow(GameObject& object) {
    if (!object._destroyPending) {
        object._destroyPending = true;
        _destroyObjects.push_back(&object);
    }
    FlushDestruction();
}

void Runtime::DestroySubtreeCallbacks(GameObject& object) {
    object._destroyPending = true;
    for (std::size_t i = 1; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        c->_destroyPending = true;
        if (c->_enableCalled) CallOnDisable(*c);
    }
    for (std::size_t i = 1; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        if (c->_awake) c->OnDestroy();
        c->StopAllRoutines();
        LeaveStepLists(*c);
    }
    // Children may change while callbacks run: walk a copy.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) DestroySubtreeCallbacks(child->GetGameObject());
}

void Runtime::FlushDestruction() {
    if (_flushing) return;  // a callback destroyed more: the running flush picks it up
    if (_destroyObjects.empty() && _destroyComponents.empty()) return;  // the common frame: nothing goes
    _flushing = true;
    std::vector<GameObject*> owners;  // objects that stay but lose components
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    std::vector<GameObject*> doomed;
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        objects.swap(_destroyObjects);
        components.swap(_destroyComponents);
        for (Component* c : components) {
            if (c->GetGameObject()._destroyPending) continue;  // goes with its object
            owners.push_back(&c->GetGameObject());
            if (c->_enableCalled) CallOnDisable(*c);
            if (c->_awake) c->OnDestroy();
            c->StopAllRoutines();
            LeaveStepLists(*c);
        }
        for (GameObject* go : objects) {
            DestroySubtreeCallbacks(*go);
            doomed.push_back(go);
        }
        objects.clear();
        components.clear();
    }
    FreeDestroyed(owners, doomed);
    _flushing = false;
    if (!_destroyObjects.empty() || !_destroyComponents.empty()) FlushDestruction();
}

// Everything that goes is marked and has left the step lists; drop it from the remaining lists
// while the pointers are still valid, then free it.
void Runtime::FreeDestroyed(std::vector<GameObject*>& owners, std::vector<GameObject*>& doomed) {
    std::erase_if(_pendingStart, [](Component* c) { return c->_destroyPending; });

    // Components destroyed on their own, on objects that stay (an owner that went too takes them along).
    for (GameObject* owner : owners)
        if (!owner->_destroyPending)
            std::erase_if(owner->_components, [](const auto& c) { return c->_destroyPending; });

    std::vector<Scene*> touched;
    auto touch = [&touched](Scene* scene) {
        if (std::find(touched.begin(), touched.end(), scene) == touched.end()) touched.push_back(scene);
    };
    for (GameObject* root : doomed) {
        touch(root->_scene);
        Transform& t = root->GetTransform();
        if (t._parent && !t._parent->GetGameObject()._destroyPending) t.Detach();
        // Unlink the subtree so that destructors never reach a transform that is already gone.
        std::vector<Transform*> stack{&t};
        while (!stack.empty()) {
            Transform* x = stack.back();
            stack.pop_back();
            for (Transform* child : x->_children) stack.push_back(child);
            if (x != &t) x->_parent = nullptr;
            x->_children.clear();
            touch(x->GetGameObject()._scene);
        }
    }
    for (Scene* scene : touched)
        if (scene) std::erase_if(scene->_objects, [](const auto& o) { return o->_destroyPending; });
}

}  // namespace seaside
