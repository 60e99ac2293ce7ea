/*
 * Flips the panel from its current active state and keeps no flag of its own, so changes by other
 * code cannot put it out of step.
 */
#include "game/debug/debug_menu_key_toggle.h"

#include "engine/core/registry.h"

#include "engine/input/input.h"

namespace seaside {

SEASIDE_REGISTER(Debug_MenuKeyToggle) {
    t.Field("_key", &Debug_MenuKeyToggle::_key).Field("_panel", &Debug_MenuKeyToggle::_panel);
}

void Debug_MenuKeyToggle::Update() {
    if (!Input::GetKeyDown(_key)) return;
    if (GameObject* panel = _panel.Get()) panel->SetActive(!panel->ActiveSelf());
}

}  // namespace seaside
