/*
 * Looks up the Button beside it on waking and ties one listener to the enabled span. Adding and
 * removing name the same object and method, so toggling the component does not stack up sounds per
 * press.
 */
#include "game/presentation/button_click_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"
#include "game/presentation/audio_manager.h"

namespace seaside {

void ButtonClickSound::Awake() {
    _button = GetGameObject().GetComponent<Button>();
    if (!_button) VeltoLogger::Warning("ButtonClickSound has no button on its object", this);
}

void ButtonClickSound::OnEnable() {
    if (Button* button = _button.Get()) button->OnClick.AddListener(this, &ButtonClickSound::Clicked);
}

void ButtonClickSound::OnDisable() {
    if (Button* button = _button.Get()) button->OnClick.RemoveListener(this, &ButtonClickSound::Clicked);
}

void ButtonClickSound::Clicked() {
    // An empty id keeps the press silent without reaching the manager.
    if (!_audioId.empty()) AudioManager::Play(_audioId);
}

SEASIDE_REGISTER(ButtonClickSound) { t.Field("_audioId", &ButtonClickSound::_audioId); }

}  // namespace seaside
