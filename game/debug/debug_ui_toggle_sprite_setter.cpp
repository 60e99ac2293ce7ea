/*
 * Keeps an image in step with the toggle on the same object. Start finds the toggle, subscribes
 * Show to its changes and calls Show once; OnDestroy unsubscribes.
 */
#include "game/debug/debug_ui_toggle_sprite_setter.h"

#include "engine/core/registry.h"

#include "engine/core/game_object.h"
#include "game/framework/velto_logger.h"

namespace seaside {

SEASIDE_REGISTER(Debug_UI_ToggleSpriteSetter) {
    t.Field("_image", &Debug_UI_ToggleSpriteSetter::_image)
        .Field("_onSprite", &Debug_UI_ToggleSpriteSetter::_onSprite)
        .Field("_offSprite", &Debug_UI_ToggleSpriteSetter::_offSprite);
}

void Debug_UI_ToggleSpriteSetter::Start() {
    Toggle* toggle = GetComponent<Toggle>();
    if (!toggle) {
        VeltoLogger::Error("Debug_UI_ToggleSpriteSetter has no toggle on its object!", this);
        return;
    }
    // Kept for OnDestroy; after the early return above it stays empty and there is nothing to
    // remove.
    _toggle = toggle;
    toggle->OnValueChanged.AddListener(this, &Debug_UI_ToggleSpriteSetter::Show);
    // The event reports later changes only, so the starting state is shown directly.
    Show(toggle->IsOn());
}

void Debug_UI_ToggleSpriteSetter::OnDestroy() {
    if (Toggle* toggle = _toggle.Get()) toggle->OnValueChanged.RemoveListener(this, &Debug_UI_ToggleSpriteSetter::Show);
}

void Debug_UI_ToggleSpriteSetter::Show(bool on) {
    if (Image* image = _image.Get()) image->SetSprite(on ? _onSprite : _offSprite);
}

}  // namespace seaside
