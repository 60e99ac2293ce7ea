/*
 * Translates SDL events into finger touches, clicks, keys and typed text. Handle runs for each
 * event and offers it first to the field being edited; BeforeFrame then runs once per frame to
 * drive the second finger from the held keys. A mouse press is settled as either a control press
 * or a touch when it begins, and its moves and release follow that choice. Stick reads the same
 * state to show where the stick is held.
 */
#include "apps/viewer/pointer_input.h"

#include "engine/ui/click_targets.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/toggle.h"

namespace seaside::viewer {
namespace {

// The three ranges map by offset, so Key must list its letters, digits and function keys
// consecutively: SDLK_c is two past SDLK_a and gives Key::A + 2. Keys without a match give None,
// which Handle drops.
Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// Scancodes name positions on the keyboard, so the WASD block stays in place on other layouts.
// Opposite keys cancel out. A diagonal (1, 1) is scaled to about (0.71, 0.71) to push no farther
// than a single key; zero is returned as is, since normalizing it would divide by zero.
Vector2 HeldKeysDirection() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    Vector2 d{0, 0};
    if (keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP]) d.y += 1;
    if (keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN]) d.y -= 1;
    if (keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT]) d.x += 1;
    if (keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT]) d.x -= 1;
    return glm::length(d) > 0 ? glm::normalize(d) : d;
}

}  // namespace

Component* PointerInput::ControlAt(const Vector2& at) { return ClickTargets::Current().ControlAt(at); }

// In game units; 150 serves when the scene has no joystick.
float PointerInput::StickRadius() const {
    const Joystick* stick = FindObjectOfType<Joystick>();
    return stick ? stick->Radius() : 150.0f;
}

// Checked afresh at each call, so a field that was disabled or made non-interactable stops taking
// keys at once.
const Component* PointerInput::Editing() const {
    const InputField* field = _editing.Get();
    return field && field->IsActiveAndEnabled() && field->Interactable() ? field : nullptr;
}

void PointerInput::EndEdit() { _editing = nullptr; }

// Typing into a field: text adds to it, Backspace takes its last character, Return or Escape ends
// the edit. Every change reaches the game as the field's new text, as a player's typing would.
bool PointerInput::Edit(const SDL_Event& event) {
    if (!Editing()) return false;
    InputField& field = *_editing.Get();
    if (event.type == SDL_TEXTINPUT) {
        field.Type(field.GetText() + event.text.text);
        return true;
    }
    // Key releases go on to the game even during an edit, so a key that was held when the edit
    // began does not stay down there.
    if (event.type != SDL_KEYDOWN) return false;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: {
            // Bytes of the form 10xxxxxx continue a UTF-8 character. For "é" (c3 a9) the loop
            // removes a9 and the pop after it removes c3.
            std::string text = field.GetText();
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            if (!text.empty()) text.pop_back();  // the whole last character, however many bytes
            field.Type(std::move(text));
            break;
        }
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE: EndEdit(); break;
        default: break;
    }
    return true;  // the game does not see keys typed into a field
}

void PointerInput::Handle(const SDL_Event& event, const ScreenMapping& screen, bool imguiWantsMouse,
                          bool imguiWantsKeys) {
    if (!imguiWantsKeys && Edit(event)) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !imguiWantsMouse)
                PointerDown(screen.ToGame({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            // Moves and releases depend on _mouseDown and not on imguiWantsMouse, so a drag that
            // began in the game also ends there when it crosses a panel.
            if (_mouseDown) PointerMove(screen.ToGame({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && _mouseDown)
                PointerUp(screen.ToGame({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so holding a key is a single KeyDown for the game.
            if (imguiWantsKeys || event.key.repeat) break;
            const Key key = ToKey(event.key.keysym.sym);
            if (key == Key::None) break;
            if (event.type == SDL_KEYDOWN) Input::State().KeyDown(key);
            else Input::State().KeyUp(key);
            break;
        }
        case SDL_WINDOWEVENT:
            // The button may be released outside the window without an event, which would leave
            // the finger down; the press therefore ends at its last known position.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _mouseDown) PointerUp(_mouseAt);
            break;
        default: break;
    }
}

void PointerInput::PointerDown(const Vector2& at) {
    EndEdit();  // a press anywhere ends typing (a press on a field starts it again when released)
    _mouseDown = true;
    _mouseStart = _mouseAt = at;
    _pressed = Ref<Component>(ControlAt(at));
    _mouseIsTouch = !_pressed;
    if (_mouseIsTouch) Input::State().TouchDown(kMouseFinger, at);
}

void PointerInput::PointerMove(const Vector2& at) {
    _mouseAt = at;
    // A press that began on a control never turns into a touch, so dragging off a button does not
    // move the stick.
    if (_mouseIsTouch) Input::State().TouchMove(kMouseFinger, at);
}

void PointerInput::PointerUp(const Vector2& at) {
    _mouseDown = false;
    _mouseAt = at;
    if (_mouseIsTouch) {
        Input::State().TouchUp(kMouseFinger, at);
        return;
    }
    // A press counts when it is released over the control it began on.
    Component* released = ControlAt(at);
    // Sliding off before the release cancels the press, as does a control that has gone in the
    // meantime.
    if (!released || released != _pressed.Get()) return;
    _pressed = nullptr;
    // The type check is what makes the downcast valid. A field starts an edit instead of a click
    // and is not counted in _clicks.
    if (released->GetType().IsA(InputField::StaticType())) {
        _editing = Ref<InputField>(static_cast<InputField*>(released));
        SDL_StartTextInput();
        return;
    }
    Input::State().Click(at);  // pressed in the next frame, through the input state like touches
    ++_clicks;
}

// Steps the keyboard's finger through down, pushed and up, at most one touch call per frame. With
// a game width of 1080 and a radius of 150, holding D puts the finger at (540, 300) in one frame
// and moves it to (690, 300) in the next. After that it moves only when the direction changes.
// During an edit the direction is zero, which lifts the finger.
void PointerInput::BeforeFrame(const ScreenMapping& screen) {
    if (!Editing()) EndEdit();  // its menu closed
    const Vector2 direction = Editing() ? Vector2(0, 0) : HeldKeysDirection();
    InputState& input = Input::State();
    if (glm::length(direction) == 0) {
        if (_keyFingerDown) input.TouchUp(kKeyFinger, _keyCentre);
        _keyFingerDown = _keyFingerPushed = false;
        return;
    }
    if (!_keyFingerDown) {
        // The stick centres on the finger in its first frame; the push comes in the next.
        _keyCentre = Vector2(screen.GameSize().x * 0.5f, 300.0f);
        input.TouchDown(kKeyFinger, _keyCentre);
        _keyFingerDown = true;
        _keyFingerPushed = false;
        _keyDirection = direction;
        return;
    }
    if (!_keyFingerPushed || direction != _keyDirection) {
        input.TouchMove(kKeyFinger, _keyCentre + direction * StickRadius());
        _keyFingerPushed = true;
        _keyDirection = direction;
    }
}

StickOverlay PointerInput::Stick() const {
    StickOverlay overlay;
    overlay.radius = StickRadius();
    if (_mouseDown && _mouseIsTouch) {
        overlay.held = true;
        overlay.centre = _mouseStart;
        const Vector2 offset = _mouseAt - _mouseStart;
        const float length = glm::length(offset);
        // Keeps the knob on the rim when the mouse goes farther: with radius 150 and an offset of
        // (300, 0) it is drawn at (150, 0) from the start.
        overlay.knob = length > overlay.radius ? _mouseStart + offset * (overlay.radius / length) : _mouseAt;
    } else if (_keyFingerDown) {
        overlay.held = true;
        overlay.centre = _keyCentre;
        overlay.knob = _keyCentre + (_keyFingerPushed ? _keyDirection * overlay.radius : Vector2(0, 0));
    }
    return overlay;
}

}  // namespace seaside::viewer
