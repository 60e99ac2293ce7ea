#pragma once
// ResourceCollectorUI: an unlock spot's display. The text shows the landed value still missing, the
// fill renderer's material property "_Fill" shows paid / needed (animated over _fillDuration), and
// _collectingScaledObject grows while someone pays and shrinks away once the spot is paid.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/easing/ease.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/carry/i_value_collector.h"

namespace seaside {

class ResourceCollectorUI : public Component {
    SEASIDE_TYPE(ResourceCollectorUI, Component)

public:
    static constexpr const char* kFillProperty = "_Fill";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleAmountChanged(int value);
    void HandleCollectStarted();
    void HandleCollectEnded();
    void HandleCollectCompleted();
    void ShowText();
    void ShowFill(bool animate);
    void ScaleTo(float scale, float duration, Ease ease);
    float FillValue() const;

    Ref<Renderer> _fillRenderer;
    Ref<Text> _remainingAmountText;
    Ref<Transform> _collectingScaledObject;
    float _fillDuration = 0.0f;
    float _scale = 1.1f;
    float _scaleUpDuration = 0.5f;
    Ease _scaleUpTime = Ease::Linear;
    float _scaleDownDuration = 0.5f;
    Ease _scaleDownEase = Ease::Linear;
    float _disappearDuration = 0.5f;
    Ease _disappearEase = Ease::Linear;
    IValueCollector* _collector = nullptr;  // on the same object
    Tween _fillTween;
    Tween _scaleTween;
    bool _subscribed = false;
};

// A label for level designers; no behaviour at run time.
class BuildingContainerConfigHelper : public Component {
    SEASIDE_TYPE(BuildingContainerConfigHelper, Component)

private:
    std::string _buildingName = "Default Building Name";
};

}  // namespace seaside
