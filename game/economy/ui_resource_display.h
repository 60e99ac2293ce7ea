#pragma once
// UI_ResourceDisplay: shows one resource's icon and balance ("999", "1.23K", "2.5M"). From its first
// frame on, every change of the balance replays a short punch of the amount text's scale; the
// animation is built once and kept, so a change never creates a tween.
#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/resource.h"
#include "game/framework/number_formatter.h"

namespace seaside {

class UI_ResourceDisplay : public Component {
    SEASIDE_TYPE(UI_ResourceDisplay, Component)

public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleAmountChanged(int amount);
    void ShowAmount(int amount);

    Ref<Resource> _resource;
    Ref<Image> _iconImage;
    Ref<Text> _amountText;
    NumberPattern _numberFormat{"#.##"};  // the fraction of abbreviated amounts
    float _force = 0.2f;                 // punch of the scale on each change
    float _duration = 0.1f;              // seconds
    Tween _scaleTween;                   // built at the first frame, paused, never auto-killed
};

}  // namespace seaside
