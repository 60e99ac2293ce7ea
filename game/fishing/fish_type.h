#pragma once
// FishType: one product kind (every fish species, the fried fish, the canned fish). Shared data
// asset: everything is authored except IsUnlocked, a run-time flag that the kind's spawner or
// station raises every frame while it is active, and that customers read when they choose an order.
//
// The visible model is a prefab (ModelTemplate, "prefabs/fishing/models/mackerel.json"); code that
// builds a kind without content may give a template object instead (SetModelTemplateObject).
//
// Experience: what the player earns from playing with the kind, paid into ExperienceResource (the
// level's experience): a fish when it is caught, a product when a station makes it.
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace seaside {

class Resource;
class Transform;

class FishType : public Asset, public IContentCheck {
    SEASIDE_TYPE(FishType, Asset)

public:
    const std::string& Icon() const { return _icon; }
    const std::string& Name() const { return _name; }
    const std::string& ModelTemplate() const { return _modelTemplate; }
    AnimatorController* Animator() const { return _animator.Get(); }
    float CatchDuration() const { return _catchDuration; }
    int Probability() const { return _probability; }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool unlocked) { _isUnlocked = unlocked; }
    float Speed() const { return _speed; }
    float RotationSpeed() const { return _rotationSpeed; }
    float Interval() const { return _interval; }
    int Experience() const { return _experience; }
    // Pays the kind's Experience into its ExperienceResource; nothing without one.
    void AwardExperience() const;
    void SetExperience(int amount, Resource* resource);

    // A new copy of the kind's model under parent, or nullptr (logged) when the kind has none.
    GameObject* CreateModel(Transform* parent) const;

    // Setting up a kind in code (tests, tools).
    void SetName(std::string name) { _name = std::move(name); }
    void SetModelTemplateObject(GameObject* model) { _modelTemplateObject = model; }
    void SetAnimator(AnimatorController* controller) { _animator = controller; }
    void SetCatchDuration(float seconds) { _catchDuration = seconds; }
    void SetProbability(int weight) { _probability = weight; }
    void SetSwimming(float speed, float rotationSpeed, float interval) {
        _speed = speed;
        _rotationSpeed = rotationSpeed;
        _interval = interval;
    }

    void CheckContent(ContentCheckReport& report) const override;

private:
    std::string _icon;
    std::string _name;
    std::string _modelTemplate;  // prefab path
    Ref<AnimatorController> _animator;
    float _catchDuration = 1.0f;
    int _experience = 0;
    Ref<Resource> _experienceResource;
    int _probability = 1;
    bool _isUnlocked = false;
    float _speed = 1.0f;
    float _rotationSpeed = 1.0f;
    float _interval = 3.0f;
    Ref<GameObject> _modelTemplateObject;  // code-made kinds only; not authored
};

}  // namespace seaside
