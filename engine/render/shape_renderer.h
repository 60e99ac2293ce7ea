#pragma once
// ShapeRenderer: draws a simple shape with its material: a box, sphere, capsule, cylinder or plane of
// _size (local units, before the object's scale) centred at _offset. The colour is the material's
// "_Color" vector (white when the material has none). Drawn while enabled on an active object.
#include <cstdint>
#include <vector>

#include "engine/core/live_list.h"
#include "engine/core/registry.h"
#include "engine/render/material.h"

namespace seaside {

enum class ShapeType : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane };

template <>
struct EnumNames<ShapeType> {
    static constexpr bool defined = true;
    static constexpr std::pair<ShapeType, const char*> values[] = {{ShapeType::Box, "Box"},
                                                                   {ShapeType::Sphere, "Sphere"},
                                                                   {ShapeType::Capsule, "Capsule"},
                                                                   {ShapeType::Cylinder, "Cylinder"},
                                                                   {ShapeType::Plane, "Plane"}};
};

class ShapeRenderer : public Renderer {
    SEASIDE_TYPE(ShapeRenderer, Renderer)

public:
    static constexpr const char* ColorProperty = "_Color";

    ShapeType Shape() const { return _shape; }
    void SetShape(ShapeType shape) { _shape = shape; }
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }
    const Vector3& Offset() const { return _offset; }
    void SetOffset(const Vector3& offset) { _offset = offset; }
    Color DrawnColor() const;

    // Every shape renderer that draws, in the order they were enabled.
    static const std::vector<ShapeRenderer*>& Drawn();

    void OnEnable() override;
    void OnDisable() override;
    ~ShapeRenderer() override;

private:
    LiveListPlace _listed;  // its place in the list of drawn shapes
    ShapeType _shape = ShapeType::Box;
    Vector3 _size{1, 1, 1};
    Vector3 _offset{0, 0, 0};
};

}  // namespace seaside
