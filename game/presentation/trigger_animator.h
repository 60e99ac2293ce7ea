#pragma once
// TriggerAnimator: holds an animator's bool parameter true while something its trigger accepts is
// inside the volume (a door that opens while someone stands at it). Subscribed while enabled.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/presentation/simple_trigger.h"

namespace seaside {

class TriggerAnimator : public Component {
    SEASIDE_TYPE(TriggerAnimator, Component)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetAnimator(Animator* animator) { _animator = animator; }
    void SetTrigger(SimpleTrigger* trigger) { _trigger = trigger; }
    void SetTriggerParameterName(std::string name) { _triggerParameterName = std::move(name); }

private:
    void Entered(GameObject* object);
    void Exited(GameObject* object);

    Ref<Animator> _animator;
    Ref<SimpleTrigger> _trigger;
    std::string _triggerParameterName;
    int _triggerParameterHash = 0;  // computed from the name at creation
};

}  // namespace seaside
