#pragma once
// Text: a UI text label with a colour (its alpha fades the label).
#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace seaside {

class Text : public Component {
    SEASIDE_TYPE(Text, Component)

public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

private:
    std::string _text;
    Color _color;
};

}  // namespace seaside
