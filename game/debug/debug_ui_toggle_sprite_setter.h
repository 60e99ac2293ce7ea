#pragma once
// Debug_UI_ToggleSpriteSetter: from its first frame on, shows _onSprite on _image while the toggle on
// its object is on and _offSprite while it is off.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace seaside {

class Debug_UI_ToggleSpriteSetter : public Component {
    SEASIDE_TYPE(Debug_UI_ToggleSpriteSetter, Component)

public:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(bool on);

    Ref<Image> _image;
    std::string _onSprite;
    std::string _offSprite;
    Ref<Toggle> _toggle;  // found at the first frame
};

}  // namespace seaside
