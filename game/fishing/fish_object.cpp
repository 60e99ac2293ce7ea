#include "game/fishing/fish_object.h"

#include "engine/core/registry.h"
#include "engine/core/application.h"
#include "game/framework/velto_logger.h"

namespace seaside {

namespace {

// Where a model's animation component goes: the first child of its first child (the rig under the
// model's root), or the deepest of those that exists.
GameObject& AnimatedPart(GameObject& model) {
    Transform* part = &model.GetTransform();
    for (int depth = 0; depth < 2 && part->ChildCount() > 0; ++depth) part = part->GetChild(0);
    return part->GetGameObject();
}

}  // namespace

void FishObject::SetType(FishType* type) {
    if (!type) {
        VeltoLogger::Error("FishObject.SetType: no kind given!", this);
        return;
    }
    _type = type;
    Transform* holder = _modelParent.Get();
    if (!holder) holder = &GetTransform();
    for (Transform* child : holder->Children()) seaside::Destroy(&child->GetGameObject());
    _model = {};
    _anim = {};

    GameObject* model = type->CreateModel(nullptr);
    if (!model) return;
    Transform& modelTransform = model->GetTransform();
    const Vector3 authoredScale = modelTransform.LocalScale();
    modelTransform.SetPosition(GetTransform().Position());
    modelTransform.SetRotation(Quat::Identity);
    modelTransform.SetParent(holder, /*keepWorldPose=*/true);
    modelTransform.SetLocalPosition(Vector3(0.0f));
    // Only the world rotation is kept: the scale is the model's own under the holder, or it would
    // depend on the holder's scale at this moment (swimming, shrunk when caught, carried).
    modelTransform.SetLocalScale(authoredScale);
    _model = model;

    if (AnimatorController* controller = type->Animator()) {
        auto* animator = AnimatedPart(*model).AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        _anim = animator;
    }
}

void FishObject::Despawn() {
    AnimatedPooledObject<FishObject>::Despawn();
    // Detached with its own scale: keeping the world scale would carry the last holder's into the
    // object's next life.
    Transform& transform = GetTransform();
    const Vector3 ownScale = transform.LocalScale();
    transform.SetParent(nullptr, /*keepWorldPose=*/true);
    transform.SetLocalScale(ownScale);
}

SEASIDE_REGISTER(FishObject) {
    t.Field("_type", &FishObject::_type).Field("_modelParent", &FishObject::_modelParent);
}
SEASIDE_REGISTER(Fish_ObjectPool) {}

}  // namespace seaside
