#pragma once
// MoneyStackGimmerAnimator: sweeps a glimmer band over a money pile's material: after every
// _interval seconds, "_Glimmer_Position" runs from -1 to 1 over _duration with _ease, endlessly.
// The loop belongs to this component and ends with it (the material outlives the scene).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace seaside {

class MoneyStackGimmerAnimator : public Component {
    SEASIDE_TYPE(MoneyStackGimmerAnimator, Component)

public:
    static constexpr const char* kGlimmerProperty = "_Glimmer_Position";

    void Start() override;
    void OnDestroy() override;

    void SetMaterial(Material* material) { _material = material; }
    void SetTiming(float duration, float interval) {
        _duration = duration;
        _interval = interval;
    }

private:
    Ref<Material> _material;
    float _duration = 1.0f;
    float _interval = 5.0f;
    Ease _ease = Ease::Linear;
    Sequence _loop;
};

}  // namespace seaside
