#pragma once
// CharacterMoveIntensityTracker: a character's move intensity as the shift intensity that makes the
// stacks it carries sway. The IMovingObject is the one on the same object, found when it wakes.
// A destination-driven character reports its stored intensity (1 by default), also while standing.
#include "engine/core/ref.h"
#include "game/characters/i_moving_object.h"
#include "game/characters/shift_intensity_source.h"

namespace seaside {

class CharacterMoveIntensityTracker : public ShiftIntensitySource {
    SEASIDE_TYPE(CharacterMoveIntensityTracker, ShiftIntensitySource)

public:
    void Awake() override;
    float ShiftIntensity() const override {
        return _movementComponent ? _movementController->MoveIntensity() : 0.0f;
    }

private:
    IMovingObject* _movementController = nullptr;  // read only while _movementComponent lives
    Ref<Component> _movementComponent;
};

}  // namespace seaside
