#pragma once
// The real level played as a person plays it in the viewer: the stick held by a touch, keys pressed,
// UI buttons pressed where the frame drew them, text typed into fields. Shared by the props
// scenarios (upgrade place, storehouse door, debug menu).
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/click_targets.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/characters/character_level_world.h"

namespace seaside::test {

class PropsLevelTest : public CharacterLevelTest {
protected:
    static GameObject* Object(const std::string& path) {
        GameObject* object = SceneManager::ActiveScene()->Find(path);
        return object ? object : SceneManager::PersistentScene().Find(path);
    }

    // Pushes the stick toward a point of the ground, one frame at a time, until the feet are within
    // `within` of it or `stop` holds; then lets go. False when the player never got there.
    template <class Stop>
    bool WalkTo(const Vector3& target, float within, Stop stop, float timeout = 10) {
        HoldStick(Push(target));
        for (float t = 0; t < timeout; t += kFrame) {
            const Vector3 offset = target - PlayerFeet();
            if (stop() || glm::length(Vector2{offset.x, offset.z}) <= within) {
                ReleaseStick();
                Step();
                return true;
            }
            MoveStick(Push(target));
            Step();
        }
        ReleaseStick();
        Step();
        return false;
    }
    bool WalkTo(const Vector3& target, float within = 0.3f) {
        return WalkTo(target, within, [] { return false; });
    }

    // A key pressed and released, one frame each, as the viewer passes a key on.
    static void PressKey(Key key) {
        Input::State().KeyDown(key);
        Step();
        Input::State().KeyUp(key);
        Step();
    }

    // The rectangle the last frame drew for a button, or nothing when it was not drawn.
    static const ClickTarget* DrawnRect(const Component& control) {
        for (const ClickTarget& c : ClickTargets::Current().Controls())
            if (c.control.Get() == &control) return &c;
        return nullptr;
    }
    // A press released at a screen point, as the viewer's pointer does it: the topmost control the
    // last frame drew there is clicked. True when a click ran.
    static bool ClickAt(const Vector2& at) {
        const auto& controls = ClickTargets::Current().Controls();
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            if (at.x < it->min.x || at.x > it->max.x || at.y < it->min.y || at.y > it->max.y) continue;
            Component* control = it->control.Get();
            if (!control) continue;
            bool clicked = false;
            if (auto* button = dynamic_cast<Button*>(control)) clicked = button->Click();
            else if (auto* toggle = dynamic_cast<Toggle*>(control)) clicked = toggle->Click();
            Step();
            return clicked;
        }
        Step();
        return false;
    }
    // Clicks the centre of the rectangle the button was drawn in; false when it was not drawn or the
    // click did not run.
    static bool ClickButton(const Button& button) {
        const ClickTarget* rect = DrawnRect(button);
        return rect && ClickAt((rect->min + rect->max) * 0.5f);
    }
    // The player typing a whole new text into a field.
    static void TypeInto(InputField& field, const std::string& text) {
        field.Type(text);
        Step();
    }

    static constexpr float kFrame = 1.0f / 60.0f;

private:
    Vector2 Push(const Vector3& target) const {
        const Vector3 offset = target - PlayerFeet();
        const Vector2 flat{offset.x, offset.z};
        return glm::length(flat) > 1e-4f ? glm::normalize(flat) : Vector2{0, 0};
    }
};

}  // namespace seaside::test
