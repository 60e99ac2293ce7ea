#pragma once
// Singleton<T>: the one live instance of a scene component kind in its world. A second instance
// destroys its own scene object at creation; a destroyed instance counts as none, so a reloaded
// scene's instance replaces the old one without anything clearing it.
#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/execution_order.h"
#include "game/framework/world_instance.h"

namespace seaside {

template <class T>
class Singleton : public Component {
public:
    int CreationOrder() const override { return ExecutionOrder::Singleton; }

    // Subclasses that override the creation step call this first. The rejection of a duplicate is
    // not reported: the subclass part still runs once and the duplicate goes at the end of the frame.
    void Awake() override {
        if (_instance) {
            Destroy(gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
    }

protected:
    static inline WorldInstance<T> _instance;
};

// Base of data assets that exist once in the project. It adds nothing at run time.
template <class T>
class EditorOnlySingletonAsset : public Asset {};

}  // namespace seaside
