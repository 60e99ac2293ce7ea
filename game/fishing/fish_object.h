#pragma once
// FishObject: the one carried object for every product (a raw fish, a fried fish, a can). Its kind
// (Type) decides the model hung under _modelParent; SetType swaps it. Its global pool is
// Fish_ObjectPool. A returned object is inactive and detached from any parent, with its own scale.
// The model keeps its authored scale under _modelParent, whatever the holder's scale at a change.
//
// Anim is the animation component of the current model, or none when the kind has no controller:
// a kind change never leaves it pointing at the previous (destroyed) model.
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "game/carry/animated_pooled_object.h"
#include "game/carry/global_object_pool.h"
#include "game/fishing/fish_type.h"

namespace seaside {

class FishObject : public AnimatedPooledObject<FishObject> {
    SEASIDE_TYPE(FishObject, AnimatedPooledObject<FishObject>)

public:
    static constexpr const char* kTypeName = "FishObject";

    FishType* Type() const { return _type.Get(); }
    Animator* Anim() const { return _anim.Get(); }
    Transform* ModelParent() const { return _modelParent.Get(); }
    // The model of the current kind, or nullptr while none has been made.
    GameObject* Model() const { return _model.Get(); }

    // Stores the kind and replaces the visible model with the kind's (the old one is destroyed at
    // the end of the frame). A none kind is logged and changes nothing.
    void SetType(FishType* type);

    void Despawn() override;

    void SetModelParent(Transform* parent) { _modelParent = parent; }

private:
    Ref<FishType> _type;
    Ref<Transform> _modelParent;
    Ref<Animator> _anim;
    Ref<GameObject> _model;  // run-time: the model made by the last SetType
};

class Fish_ObjectPool : public GlobalObjectPool<FishObject> {
    SEASIDE_TYPE(Fish_ObjectPool, GlobalObjectPool<FishObject>)
};

}  // namespace seaside
