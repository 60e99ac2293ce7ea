#include "engine/input/input.h"

#include "engine/core/application.h"
#include "engine/core/world.h"

namespace seaside::Input {
namespace {

// The owner of the module's state in a world: plugs into the frame when the world builds it.
struct InputModule {
    InputState state;
    InputModule() { Application::AddPhaseHook(FramePhase::Input, [this] { state.BeginFrame(); }); }
};
SEASIDE_WORLD_MODULE(InputModule, WorldOrder::Input);

InputModule& Module() { return World::Current().Module<InputModule>(); }

}  // namespace

InputState& State() { return Module().state; }

int TouchCount() { return State().TouchCount(); }
const Touch& GetTouch(int index) { return State().GetTouch(index); }
bool GetKey(Key key) { return State().GetKey(key); }
bool GetKeyDown(Key key) { return State().GetKeyDown(key); }
bool GetKeyUp(Key key) { return State().GetKeyUp(key); }

}  // namespace seaside::Input
