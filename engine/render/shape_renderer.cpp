/*
 * Maintains the static list of enabled shape renderers and reads each one's colour from the
 * material it currently draws with. OnEnable() adds the renderer, and both OnDisable() and the
 * destructor remove it, so the list's raw pointers do not outlive their objects.
 */
#include "engine/render/shape_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace seaside {
namespace {

std::vector<ShapeRenderer*>& DrawnRenderers() {
    static std::vector<ShapeRenderer*> renderers;
    return renderers;
}

}  // namespace

Color ShapeRenderer::DrawnColor() const {
    const Material* material = DrawnMaterial();
    // Asks HasVector() first because GetVector() answers zero for a missing property, which could
    // not be told from an authored all-zero colour.
    if (!material || !material->HasVector(ColorProperty)) return Color{};
    const Vector4 c = material->GetVector(ColorProperty);
    return {c.x, c.y, c.z, c.w};
}

const std::vector<ShapeRenderer*>& ShapeRenderer::Drawn() {
    return DrawnRenderers();
}

void ShapeRenderer::OnEnable() {
    DrawList::Current();  // a drawn shape needs the render phase that lists it
    auto& list = DrawnRenderers();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void ShapeRenderer::OnDisable() {
    std::erase(DrawnRenderers(), this);
}

ShapeRenderer::~ShapeRenderer() {
    std::erase(DrawnRenderers(), this);
}

SEASIDE_REGISTER(ShapeRenderer) {
    t.Field("_shape", &ShapeRenderer::_shape)
        .Field("_size", &ShapeRenderer::_size)
        .Field("_offset", &ShapeRenderer::_offset);
}

}  // namespace seaside
