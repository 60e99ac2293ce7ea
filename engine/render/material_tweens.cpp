/*
 * Builds tweens that write straight into a material's property storage. The Renderer forms fetch
 * the renderer's own material and forward to the Material forms.
 */
#include "engine/render/material_tweens.h"

#include "engine/render/material.h"
#include "engine/tween/tweens.h"

namespace seaside {

Tween Tweens::MaterialFloat(Material& material, const std::string& property, float to, float duration) {
    // The reference stays valid while other properties are added, because std::map never moves its
    // nodes.
    return ValueTo(material, material.FloatProperty(property), to, duration);
}
Tween Tweens::MaterialFloat(Renderer& renderer, const std::string& property, float to, float duration) {
    // GetMaterial() makes the copy right here, so from this call on the renderer draws its own
    // material instead of the shared one.
    return MaterialFloat(renderer.GetMaterial(), property, to, duration);
}

Tween Tweens::MaterialVector(Material& material, const std::string& property, const Vector4& to,
                             float duration) {
    return ValueTo(material, material.VectorProperty(property), to, duration);
}
Tween Tweens::MaterialVector(Renderer& renderer, const std::string& property, const Vector4& to,
                             float duration) {
    return MaterialVector(renderer.GetMaterial(), property, to, duration);
}

}  // namespace seaside
