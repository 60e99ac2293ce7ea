#pragma once
// Staff: the carrier component of the player and of every assistant. It owns a single-column fish
// stack held in front of the character, knows which product kinds it may take from a station's
// output (_canPickTypes) and for which output kinds it may hand products in (_canGiveFor), and has
// a priority: where several carriers wait at one place, the higher priority is served first.
//
// Capacity is read from the stack's capacity reference each time it is asked, so a capacity stat
// upgraded during play counts at once. The arm layer (layer 1 of _anim) is raised while the stack
// holds or receives objects and lowered when the last one leaves; one tween drives it, and a new
// raise or lower kills the running one first.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/fishing/fish_object.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/fish_type.h"
#include "game/fishing/i_fish_carrier.h"
#include "game/presentation/feedback_source.h"

namespace seaside {

class Staff : public Component, public IFishCarrier, public IFeedbackSource {
    SEASIDE_TYPE(Staff, Component)

public:
    static constexpr int kArmLayer = 1;

    void Awake() override;
    void OnDestroy() override;
    void DescribeFeedback(FeedbackUse& use) const override {
        use.Needs("_anim", static_cast<bool>(_anim), "the carrying pose never shows");
    }

    FishStack* Stack() const override { return _stack.Get(); }
    int Priority() const override { return _priority; }
    // The stack's capacity as it is now; 0 without a stack.
    int Capacity() const;

    bool HasSpaceOnStack() const override;
    bool IsFullOnStack() const;
    bool HasProductOfType(const FishType* type) const;
    // Removes and returns the topmost object of that kind (the gap closes, OnGiveObject fires), or
    // nullptr when the stack holds none.
    FishObject* GetProductOfType(const FishType* type);
    bool CanPickType(const FishType* type) const;
    // Raw fish at the coast: a carrier that names kinds (_canPickTypes) takes only those; one that
    // names none takes every kind.
    bool TakesRawFish(const FishType* kind) const;
    bool CanGiveFor(const FishType* type) const;

    // Set-up from code (tests, assistants built at run time); content sets the fields.
    void SetStack(FishStack* stack) { _stack = stack; }
    void SetPriority(int priority) { _priority = priority; }
    void SetCanPickTypes(std::vector<Ref<FishType>> types) { _canPickTypes = std::move(types); }
    void SetCanGiveFor(std::vector<Ref<FishType>> types) { _canGiveFor = std::move(types); }
    void SetAnimator(Animator* anim) { _anim = anim; }
    void SetAnimationTransitionSpeed(float seconds) { _animationTransitionSpeed = seconds; }

    // The running arm tween (inactive when none), for tests.
    Tween ArmTween() const { return _armTween; }

private:
    void HandleReceiveBegin(FishObject* obj);
    void HandleGive(FishObject* obj);
    void BlendArms(float weight);
    void Unsubscribe();

    Ref<FishStack> _stack;
    std::vector<Ref<FishType>> _canPickTypes;
    std::vector<Ref<FishType>> _canGiveFor;
    Ref<Animator> _anim;
    int _priority = 0;
    float _animationTransitionSpeed = 0.2f;

    Ref<FishStack> _subscribedStack;  // the stack whose events reach the arms
    Tween _armTween;
};

}  // namespace seaside
