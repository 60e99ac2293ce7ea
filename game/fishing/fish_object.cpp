#include "game/fishing/fish_object.h"

#include "engine/core/registry.h"

#include <algorithm>
#include "engine/core/application.h"
#include "game/framework/velto_logger.h"

namespace seaside {

namespace {

// Where a model's animation component goes: the first child of its first child (the rig under the
// model's root), or the deepest of those that exists.
GameObject& AnimatedPart(GameObject& model) {
    Transform* part = &model.GetTransform();
    // With root > rig > mesh this stops at rig's child, mesh; a model without children yields its
    // own root.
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
    std::erase_if(_models, [](const KindModel& kept) { return !kept.model; });
    // Every other child (a copy's, made with it) goes; the kept models wait switched off.
    for (Transform* child : holder->Children()) {
        GameObject& object = child->GetGameObject();
        if (!IsKeptModel(object)) seaside::Destroy(&object);
        else object.SetActive(false);
    }
    _model = {};
    _anim = {};

    const auto kept = std::find_if(_models.begin(), _models.end(), [type](const KindModel& m) { return m.type.Get() == type; });
    if (kept != _models.end() && kept->model->GetTransform().Parent() == holder) {
        GameObject& model = *kept->model;
        model.GetTransform().SetLocalPosition(Vector3(0.0f));
        model.GetTransform().SetRotation(Quat::Identity);
        model.SetActive(true);
        _model = &model;
        _anim = kept->anim;
        return;
    }
    if (kept != _models.end()) _models.erase(kept);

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
    _models.push_back({type, model, _anim});
}

bool FishObject::IsKeptModel(const GameObject& object) const {
    return std::any_of(_models.begin(), _models.end(), [&](const KindModel& kept) { return kept.model.Get() == &object; });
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
