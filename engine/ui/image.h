#pragma once
// Image: a UI sprite with a tint colour and a fill amount (0 … 1, for progress bars and radial
// fills). It is drawn while the component is enabled and its object active.
#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace seaside {

class Image : public Component {
    SEASIDE_TYPE(Image, Component)

public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string spriteId) { _sprite = std::move(spriteId); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0 … 1

private:
    std::string _sprite;
    Color _color;
    float _fillAmount = 1.0f;
};

}  // namespace seaside
