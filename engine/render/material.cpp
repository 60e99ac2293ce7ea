/*
 * Looks up named properties without creating them, and gives a renderer its own material only when
 * one is asked for. From the first GetMaterial() on, DrawnMaterial() returns that copy, so later
 * edits to the shared material do not reach this renderer until SetSharedMaterial() drops the
 * copy.
 */
#include "engine/render/material.h"

#include "engine/core/registry.h"

namespace seaside {

float Material::GetFloat(const std::string& name) const {
    const auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& name) const {
    const auto it = _vectors.find(name);
    return it == _vectors.end() ? Vector4(0) : it->second;
}

// Drops the own copy even when the same material is passed again, which ends the life of
// references obtained from GetMaterial().
void Renderer::SetSharedMaterial(Material* material) {
    _material.Reset(material);
    _instance.reset();  // the own copy followed the old material
}

Material& Renderer::GetMaterial() {
    if (!_instance) {
        _instance = _material ? std::make_unique<Material>(*_material) : std::make_unique<Material>();
        _instance->SetName((_material ? _material->Name() : std::string("Material")) + " (Instance)");
    }
    return *_instance;
}

SEASIDE_REGISTER(Material) {
    t.Field("_floats", &Material::_floats).Field("_vectors", &Material::_vectors);
}
SEASIDE_REGISTER(Renderer) {
    t.Field("_material", &Renderer::_material);
}

}  // namespace seaside
