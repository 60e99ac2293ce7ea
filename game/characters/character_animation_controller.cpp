/*
 * Copies the movement controller's speed into an animator parameter once per frame. Awake resolves
 * the controller, Start hashes the parameter name, and Update relies on both, so changing the
 * controller object after Awake or the name after Start has no effect on a running character.
 * CheckContent works from the configured names alone and needs neither step.
 */
#include "game/characters/character_animation_controller.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void CharacterAnimationController::Awake() {
    const GameObject* object = _characterControllerObject.Get();
    _controller = object ? object->GetComponent<ICharacterMovementController>() : nullptr;
    // The interface pointer cannot tell when its object is destroyed, so the same object is also
    // held as a Component reference, which Update tests before using the pointer.
    _controllerComponent = Ref<Component>(dynamic_cast<Component*>(_controller));
    if (!_controller)
        VeltoLogger::Error("CharacterAnimationController of \"" + GetGameObject().Name() +
                               "\" found no movement controller; the speed is not animated",
                           this);
}

void CharacterAnimationController::Start() { _speedParamHash = Animator::StringToHash(_speedParameterName); }

void CharacterAnimationController::Update() {
    Animator* animator = _animator.Get();
    if (!animator || !_controllerComponent) return;
    animator->SetFloat(_speedParamHash, _controller->CurrentMoveSpeed());
}

void CharacterAnimationController::CheckContent(ContentCheckReport& report) const {
    const Animator* animator = _animator.Get();
    const AnimatorController* controller = animator ? animator->RuntimeAnimatorController() : nullptr;
    // With no animator or no controller assigned there is nothing to compare against, so nothing
    // is reported.
    if (!controller) return;
    const int index = controller->FindParameter(std::string_view(_speedParameterName));
    // A negative index means not found and must be ruled out before the cast to an unsigned index
    // below.
    if (index < 0) {
        report.Error("the animator's controller has no parameter \"" + _speedParameterName + "\" at /_speedParameterName");
    } else if (controller->Parameters()[static_cast<std::size_t>(index)].type != AnimatorParameterType::Float) {
        report.Error("the animator's parameter \"" + _speedParameterName + "\" is not a Float at /_speedParameterName");
    }
}

SEASIDE_REGISTER(CharacterAnimationController) {
    t.Implements<IContentCheck>()
        .Field("_animator", &CharacterAnimationController::_animator)
        .Field("_characterControllerObject", &CharacterAnimationController::_characterControllerObject)
        .Field("_speedParameterName", &CharacterAnimationController::_speedParameterName);
}

}  // namespace seaside
