#pragma once
// UI_SettingsToggleItem: the on/off switch of one boolean setting on the settings screen. While
// enabled it shows the setting's picture (`_onSprite` / `_offSprite`, also when the setting is
// changed elsewhere) and turns the player's toggle changes into SettingsDatabase::SetBool. The
// toggle's own checkmark is set from the setting only when the item is enabled.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace seaside {

class UI_SettingsToggleItem : public Component {
    SEASIDE_TYPE(UI_SettingsToggleItem, Component)

public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowValue(bool value);
    void ToggleChanged(bool value);

    Ref<Toggle> _toggle;
    Ref<Image> _displayImage;
    std::string _onSprite;
    std::string _offSprite;
    std::string _settingsKey;
};

}  // namespace seaside
