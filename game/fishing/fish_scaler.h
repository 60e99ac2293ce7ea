#pragma once
// FishScaler: on the fish's model holder (two levels below the Fish). A swimming fish shows its
// model at the holder's authored swimming scale; once caught, the holder shrinks to (1, 1, 1) in
// 0.3 s, the size it is carried at. A new life (FishLife) restores the swimming scale.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace seaside {

class Fish;

class FishScaler : public Component {
    SEASIDE_TYPE(FishScaler, Component)

public:
    static constexpr float kScaleDownSeconds = 0.3f;

    void BeginLife();
    const Vector3& SwimmingScale() const { return _swimmingScale; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ScaleDown();

    Ref<Fish> _fish;
    Vector3 _swimmingScale{1.0f};
    Tween _scaleTween;
};

}  // namespace seaside
