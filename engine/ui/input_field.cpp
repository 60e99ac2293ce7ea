/*
 * Type passes accepted text on to SetText, so typing and code share the limit and the change
 * event; SetTextWithoutNotify shares only the limit.
 */
#include "engine/ui/input_field.h"

namespace seaside {

std::string InputField::Limited(std::string text) const {
    if (_characterLimit > 0 && text.size() > static_cast<std::size_t>(_characterLimit))
        text.resize(static_cast<std::size_t>(_characterLimit));
    return text;
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    // Compared after the cut: with a limit of 3 and "abc" held, setting "abcd" raises nothing.
    if (text == _text) return;
    _text = std::move(text);
    OnValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = Limited(std::move(text));
}

bool InputField::Type(std::string text) {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    SetText(std::move(text));
    // True means the typing was accepted, even if the text stayed the same.
    return true;
}

SEASIDE_REGISTER(InputField) {
    t.Field("_text", &InputField::_text)
        .Field("_characterLimit", &InputField::_characterLimit)
        .Field("_interactable", &InputField::_interactable)
        .Field("OnValueChanged", &InputField::OnValueChanged)
        .Method("SetText", &InputField::SetText);
}

}  // namespace seaside
