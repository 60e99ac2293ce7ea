#pragma once
// Debug_MenuKeyToggle: shows and hides the debug menu's panel when _key is pressed (one switch per
// press, read as the frame's key-down).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/key.h"

namespace seaside {

class Debug_MenuKeyToggle : public Component {
    SEASIDE_TYPE(Debug_MenuKeyToggle, Component)

public:
    void Update() override;

private:
    Key _key = Key::F1;
    Ref<GameObject> _panel;
};

}  // namespace seaside
