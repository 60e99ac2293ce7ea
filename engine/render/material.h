#pragma once
// Material: a data asset of named float and vector properties ("_Fill", "_Glimmer_Position") that
// the renderer hands to its shader. Renderer: a component that draws with a material while enabled.
#include <map>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace seaside {

class Material : public Asset {
    SEASIDE_TYPE(Material, Asset)

public:
    Material() = default;
    Material(const Material& other) = default;  // a copy is a new material with its own values

    float GetFloat(const std::string& name) const;  // 0 when missing
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    bool HasFloat(const std::string& name) const { return _floats.count(name) != 0; }
    Vector4 GetVector(const std::string& name) const;  // zero when missing
    void SetVector(const std::string& name, const Vector4& value) { _vectors[name] = value; }
    bool HasVector(const std::string& name) const { return _vectors.count(name) != 0; }

    // The property's storage, created at 0 when missing. It stays put while the material lives
    // (properties are never removed), so animations write it directly.
    float& FloatProperty(const std::string& name) { return _floats[name]; }
    Vector4& VectorProperty(const std::string& name) {
        return _vectors.try_emplace(name, Vector4(0)).first->second;
    }

    const std::map<std::string, float>& Floats() const { return _floats; }
    const std::map<std::string, Vector4>& Vectors() const { return _vectors; }

private:
    std::map<std::string, float> _floats;
    std::map<std::string, Vector4> _vectors;
};

class Renderer : public Component {
    SEASIDE_TYPE(Renderer, Component)

public:
    // The authored material, shared with every renderer that names it.
    Material* SharedMaterial() const { return _material.Get(); }
    void SetSharedMaterial(Material* material);
    // This renderer's own material: a copy of the shared one (or an empty one), made on first use.
    // Changing it changes only this renderer.
    Material& GetMaterial();
    bool HasOwnMaterial() const { return _instance != nullptr; }
    // The material drawn: the renderer's own when it has one, else the shared one.
    const Material* DrawnMaterial() const { return _instance ? _instance.get() : _material.Get(); }

private:
    Ref<Material> _material;
    std::unique_ptr<Material> _instance;
};

}  // namespace seaside
