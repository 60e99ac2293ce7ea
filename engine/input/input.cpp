#include "engine/input/input.h"

#include "engine/core/application.h"

namespace seaside::Input {
namespace {

// The owner of the module's state: created on first use, when it plugs into the frame.
struct InputModule {
    InputState state;
    InputModule() {
        Application::AddPhaseHook(FramePhase::Input, [this] { state.BeginFrame(); });
        Application::AddPhaseHook(FramePhase::Reset, [this] { state.Clear(); });
    }
};

InputModule& Module() {
    static InputModule* module = new InputModule();  // lives as long as the hooks that call it
    return *module;
}

}  // namespace

InputState& State() { return Module().state; }

int TouchCount() { return State().TouchCount(); }
const Touch& GetTouch(int index) { return State().GetTouch(index); }
bool GetKey(Key key) { return State().GetKey(key); }
bool GetKeyDown(Key key) { return State().GetKeyDown(key); }
bool GetKeyUp(Key key) { return State().GetKeyUp(key); }

}  // namespace seaside::Input
