#pragma once
// Input: the one input state of the world. The driver writes Input::State() between frames; the
// engine makes it the frame's state in the Input slot; game code reads it through the functions
// below. Application::Reset clears it with the world.
#include "engine/input/input_state.h"

namespace seaside::Input {

InputState& State();

int TouchCount();
const Touch& GetTouch(int index);
bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);

}  // namespace seaside::Input
