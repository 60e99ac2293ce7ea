#pragma once
// FishObject: the one carried object for every product (a raw fish, a fried fish, a can). Its kind
// (Type) decides the model hung under _modelParent; SetType swaps it. The model of each kind the
// object has been is kept under the holder, switched off while another shows, so an object that
// changes kind back and forth (caught, cooked, sold, taken from the pool again) makes each model
// once. Its global pool is Fish_ObjectPool. A returned object is inactive and detached from any
// parent, with its own scale.
// The model keeps its authored scale under _modelParent, whatever the holder's scale at a change.
//
// Anim is the animation component of the current model, or none when the kind has no controller:
// a kind change never leaves it pointing at the previous model.
#include <vector>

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

    // Stores the kind and shows the kind's model instead of the old one (switched off and kept for
    // a later change back); the kind's model is made the first time. A none kind is logged and
    // changes nothing.
    void SetType(FishType* type);

    void Despawn() override;

    void SetModelParent(Transform* parent) { _modelParent = parent; }

private:
    struct KindModel {
        Ref<FishType> type;
        Ref<GameObject> model;
        Ref<Animator> anim;  // none when the kind has no controller
    };
    bool IsKeptModel(const GameObject& object) const;

    Ref<FishType> _type;
    Ref<Transform> _modelParent;
    Ref<Animator> _anim;
    Ref<GameObject> _model;  // run-time: the model shown by the last SetType
    std::vector<KindModel> _models;  // run-time: one per kind met, under the holder
};

class Fish_ObjectPool : public GlobalObjectPool<FishObject> {
    SEASIDE_TYPE(Fish_ObjectPool, GlobalObjectPool<FishObject>)
};

}  // namespace seaside
