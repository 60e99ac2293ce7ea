#pragma once
// What a tutorial step asks the player to reach or press. A target listens for its completion (a
// trigger entered, a button pressed) exactly while it is active, and a pointer activates it while
// showing it: so a target that is not shown never completes by itself (the scene may still call
// Complete()).
//
// - TutorialTargetBase: `_target` (the point shown; this object's transform when not authored) and
//   the wired events Completed, Activated, Deactivated.
// - TutorialTargetWorldspace: a point in the world; the arrow switches to its close view within
//   CloseDistance and then hangs at CloseDistanceOffset above it.
// - TutorialTargetEnterTrigger: completes when anything enters `_trigger` while active.
// - TutorialTargetUIElement: a control; the pointer sits at PointerPositionOffset from it.
// - TutorialTargetButtonClick: completes when `_button` is pressed while active.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/wired_event.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "game/presentation/simple_trigger.h"

namespace seaside {

enum class TutorialTargetType : std::int32_t { Worldspace = 0, UIElement = 1 };

template <>
struct EnumNames<TutorialTargetType> {
    static constexpr bool defined = true;
    static constexpr std::pair<TutorialTargetType, const char*> values[] = {
        {TutorialTargetType::Worldspace, "Worldspace"}, {TutorialTargetType::UIElement, "UIElement"}};
};

class TutorialTargetBase : public Component {
    SEASIDE_TYPE(TutorialTargetBase, Component)

public:
    WiredEvent<> Completed;
    WiredEvent<> Activated;
    WiredEvent<> Deactivated;

    virtual TutorialTargetType Type() const = 0;
    virtual Vector3 Position() const;
    void Awake() override;
    virtual void Activate();
    virtual void Deactivate();
    void Complete() { Completed.Invoke(); }

    bool IsActive() const { return _isActive; }
    Transform* Target() const { return _target.Get(); }

protected:
    virtual void OnActivate() { Activated.Invoke(); }
    virtual void OnDeactivate() { Deactivated.Invoke(); }

private:
    Ref<Transform> _target;
    bool _isActive = false;
};

class TutorialTargetWorldspace : public TutorialTargetBase {
    SEASIDE_TYPE(TutorialTargetWorldspace, TutorialTargetBase)

public:
    TutorialTargetType Type() const override { return TutorialTargetType::Worldspace; }

    float CloseDistance = 5;                // world units
    Vector3 CloseDistanceOffset{0, 3, 0};  // from the target, in the close view
};

class TutorialTargetEnterTrigger : public TutorialTargetWorldspace {
    SEASIDE_TYPE(TutorialTargetEnterTrigger, TutorialTargetWorldspace)

public:
    void SetTrigger(SimpleTrigger* trigger) { _trigger = trigger; }
    void OnDestroy() override { StopListening(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void HandleEnter(GameObject*) { Complete(); }
    void StopListening();

    Ref<SimpleTrigger> _trigger;
    Ref<SimpleTrigger> _subscribed;  // the trigger listened to while active
};

class TutorialTargetUIElement : public TutorialTargetBase {
    SEASIDE_TYPE(TutorialTargetUIElement, TutorialTargetBase)

public:
    TutorialTargetType Type() const override { return TutorialTargetType::UIElement; }

    Vector3 PointerPositionOffset{0, 0, 0};
};

class TutorialTargetButtonClick : public TutorialTargetUIElement {
    SEASIDE_TYPE(TutorialTargetButtonClick, TutorialTargetUIElement)

public:
    void SetButton(Button* button) { _button = button; }
    void OnDestroy() override { StopListening(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void HandleClick() { Complete(); }
    void StopListening();

    Ref<Button> _button;
    Ref<Button> _subscribed;
};

}  // namespace seaside
