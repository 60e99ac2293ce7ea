#pragma once
// InputField: an editable text. Edits raise OnValueChanged with the new text; a character limit
// (0: none) cuts longer texts.
#include <string>

#include "engine/core/component.h"
#include "engine/core/wired_event.h"

namespace seaside {

class InputField : public Component {
    SEASIDE_TYPE(InputField, Component)

public:
    const std::string& GetText() const { return _text; }
    // Raises OnValueChanged when the (limited) text differs from the current one.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Typing by the player (viewer, tests): ignored unless interactable, active and enabled.
    bool Type(std::string text);

    WiredEvent<std::string> OnValueChanged;

private:
    std::string Limited(std::string text) const;

    std::string _text;
    int _characterLimit = 0;
    bool _interactable = true;
};

}  // namespace seaside
