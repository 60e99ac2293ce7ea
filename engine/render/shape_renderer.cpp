#include "engine/render/shape_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace seaside {
namespace {

LiveList<ShapeRenderer>& DrawnRenderers() {
    static LiveList<ShapeRenderer> list;
    return list;
}

}  // namespace

Color ShapeRenderer::DrawnColor() const {
    const Material* material = DrawnMaterial();
    if (!material || !material->HasVector(ColorProperty)) return Color{};
    const Vector4 c = material->GetVector(ColorProperty);
    return {c.x, c.y, c.z, c.w};
}

const std::vector<ShapeRenderer*>& ShapeRenderer::Drawn() {
    return DrawnRenderers().Items();
}

void ShapeRenderer::OnEnable() {
    DrawList::Current();  // a drawn shape needs the render phase that lists it
    DrawnRenderers().Add(this, _listed);
}

void ShapeRenderer::OnDisable() {
    DrawnRenderers().Remove(_listed);
}

ShapeRenderer::~ShapeRenderer() {
    DrawnRenderers().Remove(_listed);
}

SEASIDE_REGISTER(ShapeRenderer) {
    t.Field("_shape", &ShapeRenderer::_shape)
        .Field("_size", &ShapeRenderer::_size)
        .Field("_offset", &ShapeRenderer::_offset);
}

}  // namespace seaside
