#include "engine/ui/click_targets.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace seaside {

SEASIDE_WORLD_MODULE(ClickTargets, WorldOrder::Ui);

ClickTargets& ClickTargets::Current() { return World::Current().Module<ClickTargets>(); }

ClickTargets::ClickTargets() {
    // Clicks are pressed after the input state has made them this frame's: the input module is
    // built (and plugs into the Input slot) before the UI in every world.
    Application::AddPhaseHook(FramePhase::Input, [this] { PressClicked(); });
    Application::AddPhaseHook(FramePhase::Render, [this] { ++_renderPhases; });
}

const std::vector<ClickTarget>& ClickTargets::Controls() {
    if (_listedAt != _renderPhases) ListFromUi();
    return _controls;
}

Component* ClickTargets::ControlAt(const Vector2& point) {
    const std::vector<ClickTarget>& controls = Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (point.x >= it->min.x && point.x <= it->max.x && point.y >= it->min.y && point.y <= it->max.y)
            if (Component* control = it->control.Get()) return control;
    return nullptr;
}

void ClickTargets::BeginFrameList(const Vector2& screenSize) {
    _screenSize = screenSize;
    _controls.clear();
    _listedAt = _renderPhases;
}

bool ClickTargets::List(Component& c, const ScreenRect& here) {
    if (!ComponentAs<Button>(c) && !ComponentAs<Toggle>(c) && !ComponentAs<InputField>(c)) return false;
    _controls.push_back({here.min, here.max, Ref<Component>(&c)});
    return true;
}

void ClickTargets::ListFromUi() {
    struct ControlsOnly {
        ClickTargets& targets;
        void Canvas(const seaside::Canvas&) {}
        void Element(Component& c, const ScreenRect& here) { targets.List(c, here); }
    } visitor{*this};
    BeginFrameList(_screenSize);
    _walk.Run(_screenSize, visitor);
}

// A click presses the control listed topmost under it, as a pointer finds it.
void ClickTargets::PressClicked() {
    for (const Vector2& click : Input::State().Clicks()) {
        Component* control = ControlAt(click);
        if (!control) continue;
        if (auto* button = ComponentAs<Button>(*control)) button->Click();
        else if (auto* toggle = ComponentAs<Toggle>(*control)) toggle->Click();
    }
}

}  // namespace seaside
