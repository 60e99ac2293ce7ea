/*
 * Works out a shape's colour from its material and keeps the current world's list of enabled
 * shapes, which OnEnable joins and OnDisable or the destructor leaves.
 */
#include "engine/render/shape_renderer.h"

#include <algorithm>


#include "engine/core/world.h"

namespace seaside {
namespace {

struct DrawnRenderersList {
    LiveList<ShapeRenderer> list;
};
LiveList<ShapeRenderer>& DrawnRenderers() { return World::Current().Value<DrawnRenderersList>().list; }

}  // namespace

Color ShapeRenderer::DrawnColor() const {
    const Material* material = DrawnMaterial();
    // Tested before reading because GetVector gives zero for a missing property, which would
    // replace the default colour with zero in every channel, alpha included.
    if (!material || !material->HasVector(ColorProperty)) return Color{};
    const Vector4 c = material->GetVector(ColorProperty);
    return {c.x, c.y, c.z, c.w};
}

const std::vector<ShapeRenderer*>& ShapeRenderer::Drawn() {
    return DrawnRenderers().Items();
}

void ShapeRenderer::OnEnable() {
    DrawnRenderers().Add(this, _listed);
}

void ShapeRenderer::OnDisable() {
    DrawnRenderers().Remove(_listed);
}

ShapeRenderer::~ShapeRenderer() {
    // The list holds raw pointers, so a destroyed shape must not stay in Drawn().
    DrawnRenderers().Remove(_listed);
}

SEASIDE_REGISTER(ShapeRenderer) {
    t.Field("_shape", &ShapeRenderer::_shape)
        .Field("_size", &ShapeRenderer::_size)
        .Field("_offset", &ShapeRenderer::_offset);
}

}  // namespace seaside
