/*
 * Supplies what a product kind does beyond holding its data: it makes copies of its model, pays
 * its experience into a resource and reports authored values that cannot work. The kind is shared,
 * so these methods change nothing in it except SetExperience, which sets amount and resource
 * together because a payment needs both.
 */
#include "game/fishing/fish_type.h"

#include "engine/core/registry.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "game/framework/resource.h"
#include "game/framework/velto_logger.h"

namespace seaside {

GameObject* FishType::CreateModel(Transform* parent) const {
    // A template object wins over the prefab path, so a kind built in code works with an empty
    // path.
    if (const GameObject* original = _modelTemplateObject.Get()) {
        GameObject* copy = Instantiate(*original, parent);
        // The copy is switched on explicitly, so the template itself may be kept inactive.
        copy->SetActive(true);
        return copy;
    }
    if (_modelTemplate.empty()) {
        VeltoLogger::Error("FishType " + _name + " has no model template!");
        return nullptr;
    }
    return Content::InstantiatePrefab(_modelTemplate, parent);
}

void FishType::SetExperience(int amount, Resource* resource) {
    _experience = amount;
    _experienceResource = resource;
}

void FishType::AwardExperience() const {
    Resource* resource = _experienceResource.Get();
    // Adds to the current amount: 40 with an Experience of 5 becomes 45.
    if (resource && _experience > 0) resource->SetAmount(resource->Amount() + _experience);
}

void FishType::CheckContent(ContentCheckReport& report) const {
    if (_experience > 0 && !_experienceResource) report.Error("Experience is set but ExperienceResource is empty");
    if (_modelTemplate.empty()) report.Error("ModelTemplate is empty: a prefab path was expected");
    // At 0 the test in Fish::Update would hold on the first frame under a gun, with no progress to
    // show.
    if (_catchDuration <= 0) report.Error("CatchDuration must be above 0");
    if (_rotationSpeed < 0) report.Error("RotationSpeed must be at least 0");
}

SEASIDE_REGISTER(FishType) {
    t.Implements<IContentCheck>()
        .Field("Icon", &FishType::_icon)
        .Field("Name", &FishType::_name)
        .Field("ModelTemplate", &FishType::_modelTemplate)
        .Field("Animator", &FishType::_animator)
        .Field("CatchDuration", &FishType::_catchDuration)
        .Field("Probability", &FishType::_probability, FieldRange{0, 1000000})
        .Field("IsUnlocked", &FishType::_isUnlocked)
        .Field("Speed", &FishType::_speed)
        .Field("RotationSpeed", &FishType::_rotationSpeed)
        .Field("Interval", &FishType::_interval)
        .Field("Experience", &FishType::_experience, FieldRange{0, 1000000})
        .Field("ExperienceResource", &FishType::_experienceResource);
}

}  // namespace seaside
