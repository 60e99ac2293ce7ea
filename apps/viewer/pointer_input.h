#pragma once
// PointerInput: turns the window's mouse, touches and keys into the game's input, as a player's
// fingers on a phone would give it. A press on a button or toggle of the UI presses it when released
// over it; a click on an input field starts typing into it (the keys then go to the field, not the
// game, until Return, Escape or a press elsewhere); a press anywhere else is a touch, which the
// on-screen stick takes. WASD and the arrow keys hold a second finger on the stick, pushed their way;
// every key the game knows is also passed on as a key. Writes only the input state (between frames)
// and the typed text of a field (InputField::Type), between frames too.
#include <SDL.h>

#include "apps/viewer/screen_mapping.h"
#include "apps/viewer/ui_painter.h"
#include "engine/core/ref.h"
#include "engine/draw/draw_list.h"
#include "engine/ui/input_field.h"

namespace seaside::viewer {

class PointerInput {
public:
    // Handles one window event; `imguiWantsMouse`/`imguiWantsKeys`: a developer panel takes it.
    void Handle(const SDL_Event& event, const ScreenMapping& screen, bool imguiWantsMouse, bool imguiWantsKeys);
    // Before each frame: moves the keyboard's finger where the held keys push it.
    void BeforeFrame(const ScreenMapping& screen);
    // Where the stick is held (by the mouse or the keys), for drawing it.
    StickOverlay Stick() const;
    int Clicks() const { return _clicks; }
    // The control a mouse button is held down on (drawn pressed), or nullptr.
    const Component* Pressed() const { return _mouseDown && !_mouseIsTouch ? _pressed.Get() : nullptr; }
    // The input field being typed into, or nullptr.
    const Component* Editing() const;

private:
    static constexpr int kMouseFinger = 1;  // finger 0 is the input script's
    static constexpr int kKeyFinger = 2;

    void PointerDown(const Vector2& at);
    void PointerMove(const Vector2& at);
    void PointerUp(const Vector2& at);
    static Component* ControlAt(const Vector2& at);
    float StickRadius() const;
    bool Edit(const SDL_Event& event);  // true when the event went to the field being edited
    void EndEdit();

    bool _mouseDown = false;
    bool _mouseIsTouch = false;
    Vector2 _mouseStart{0, 0};
    Vector2 _mouseAt{0, 0};
    Ref<Component> _pressed;
    Ref<InputField> _editing;
    bool _keyFingerDown = false;
    bool _keyFingerPushed = false;
    Vector2 _keyCentre{0, 0};
    Vector2 _keyDirection{0, 0};
    int _clicks = 0;
};

}  // namespace seaside::viewer
