/*
 * Keeps a toggle, a picture and one stored boolean in step through two listeners that live from
 * `OnEnable` to `OnDisable`. A change of the toggle is written to the settings, and a change of
 * the setting updates the picture.
 */
#include "game/persistence/ui_settings_toggle_item.h"

#include "engine/core/registry.h"
#include "game/persistence/settings_database.h"

namespace seaside {

void UI_SettingsToggleItem::OnEnable() {
    const bool value = SettingsDatabase::GetBool(_settingsKey);
    ShowValue(value);
    // Set without notifying, because matching the stored value is not a change made by the player
    // and must not be announced as one.
    if (Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(value);
    SettingsDatabase::AddBooleanChangeListener(_settingsKey, this, &UI_SettingsToggleItem::ShowValue);
    if (Toggle* toggle = _toggle.Get())
        toggle->OnValueChanged.AddListener(this, &UI_SettingsToggleItem::ToggleChanged);
}

void UI_SettingsToggleItem::OnDisable() {
    // Key, object and method match those given in `OnEnable`; `_settingsKey` must therefore stay
    // the same while the item is enabled.
    SettingsDatabase::RemoveBooleanChangeListener(_settingsKey, this, &UI_SettingsToggleItem::ShowValue);
    if (Toggle* toggle = _toggle.Get())
        toggle->OnValueChanged.RemoveListener(this, &UI_SettingsToggleItem::ToggleChanged);
}

void UI_SettingsToggleItem::ShowValue(bool value) {
    if (Image* image = _displayImage.Get()) image->SetSprite(value ? _onSprite : _offSprite);
}

// Does not touch the picture itself; that is left to `ShowValue`, which listens to the same
// setting.
void UI_SettingsToggleItem::ToggleChanged(bool value) {
    SettingsDatabase::SetBool(_settingsKey, value);
}

SEASIDE_REGISTER(UI_SettingsToggleItem) {
    t.Field("_toggle", &UI_SettingsToggleItem::_toggle)
        .Field("_displayImage", &UI_SettingsToggleItem::_displayImage)
        .Field("_onSprite", &UI_SettingsToggleItem::_onSprite)
        .Field("_offSprite", &UI_SettingsToggleItem::_offSprite)
        .Field("_settingsKey", &UI_SettingsToggleItem::_settingsKey);
}

}  // namespace seaside
