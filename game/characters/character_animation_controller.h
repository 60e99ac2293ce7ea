#pragma once
// CharacterAnimationController: feeds a character's current move speed into a float parameter of its
// animator every frame (Update), so the walk cycle follows the character and reads 0 in the frame it
// stops. The movement controller is the ICharacterMovementController on _characterControllerObject,
// found when this component wakes. Its steps are virtual so that characters with more to animate
// can extend them.
#include <string>

#include "engine/animation/animator.h"
#include "engine/content/content_check.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/characters/i_character_movement_controller.h"

namespace seaside {

class CharacterAnimationController : public Component, public IContentCheck {
    SEASIDE_TYPE(CharacterAnimationController, Component)

public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // The animator's controller must have a float parameter named _speedParameterName.
    void CheckContent(ContentCheckReport& report) const override;

    void SetAnimator(Animator* animator) { _animator = Ref<Animator>(animator); }
    void SetCharacterControllerObject(GameObject* object) { _characterControllerObject = Ref<GameObject>(object); }
    void SetSpeedParameterName(std::string name) { _speedParameterName = std::move(name); }

protected:
    Ref<Animator> _animator;
    Ref<GameObject> _characterControllerObject;
    std::string _speedParameterName = "Speed";
    ICharacterMovementController* _controller = nullptr;  // read only while _controllerComponent lives
    Ref<Component> _controllerComponent;
    int _speedParamHash = 0;
};

}  // namespace seaside
