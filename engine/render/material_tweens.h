#pragma once
// Tweens of material properties by name (created at 0 when missing). The Renderer forms animate the
// renderer's own material instance (Renderer::GetMaterial), not the shared asset. Each dies with its
// material.
#include <string>

#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace seaside {

class Material;
class Renderer;

namespace Tweens {

Tween MaterialFloat(Material& material, const std::string& property, float to, float duration);
Tween MaterialFloat(Renderer& renderer, const std::string& property, float to, float duration);
Tween MaterialVector(Material& material, const std::string& property, const Vector4& to, float duration);
Tween MaterialVector(Renderer& renderer, const std::string& property, const Vector4& to, float duration);

}  // namespace Tweens
}  // namespace seaside
