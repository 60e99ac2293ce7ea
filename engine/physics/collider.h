#pragma once
// Collider: a collision shape on a scene object, on the object's layer. Solid colliders block
// character bodies and ray casts; triggers (isTrigger) report the colliders that enter and leave
// them. A pair counts when at least one side is a trigger; both objects hear OnTriggerEnter/Exit.
//
// The shape follows the object's world pose and scale as the physics step reads them; a collider
// takes part while it is enabled on an active object. Leaving (disabled, deactivated, destroyed)
// sends the exits of every volume it was in at once, while both sides still exist.
#include <cstdint>

#include "engine/content/content_check.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/math.h"
#include "engine/physics/collider_handle.h"
#include "engine/physics/shape_geometry.h"

namespace seaside {

class Collider : public Component, public IContentCheck {
    SEASIDE_TYPE(Collider, Component)

public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    const Vector3& Center() const { return _center; }  // offset in the object's local space
    void SetCenter(const Vector3& center);

    // What the world shape is made from: the object's world pose and scale, the offset and the
    // collider's own sizes. The same inputs always make the same shape, so the physics step
    // compares these before it works a shape out.
    struct ShapeInputs {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1, 1, 1};
        Vector3 center{0, 0, 0};
        Vector4 sizes{0, 0, 0, 0};
        bool operator==(const ShapeInputs&) const = default;
    };
    ShapeInputs CurrentShapeInputs() const;
    // Counts the changes of the collider's own inputs (offset, sizes, trigger flag) through its
    // setters; with the transform's ChangeCount it tells the step that nothing it reads moved.
    std::uint64_t ChangeCount() const { return _changeCount; }
    // The shape placed in the world at the object's current pose.
    WorldShape ComputeWorldShape() const { return ShapeFrom(CurrentShapeInputs()); }
    virtual WorldShape ShapeFrom(const ShapeInputs& inputs) const = 0;
    ColliderHandle Handle() const { return _handle; }

    void OnEnable() override;
    void OnDisable() override;
    void CheckContent(ContentCheckReport& report) const override;

protected:
    // Negative sizes are authoring errors: each subclass lists its own.
    virtual void CheckSizes(ContentCheckReport& report) const = 0;
    // The subclass's sizes as ShapeInputs::sizes holds them.
    virtual Vector4 Sizes() const = 0;
    static Vector3 WorldCenter(const ShapeInputs& inputs);
    // Counted, and seen by the next query, not only by the next step.
    void ShapeChanged();

    Vector3 _center{0, 0, 0};
    bool _isTrigger = false;

private:
    ColliderHandle _handle;
    std::uint64_t _changeCount = 0;
};

// A box of the given size (local units, before scale).
class BoxCollider : public Collider {
    SEASIDE_TYPE(BoxCollider, Collider)

public:
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size);
    WorldShape ShapeFrom(const ShapeInputs& inputs) const override;

protected:
    Vector4 Sizes() const override;
    void CheckSizes(ContentCheckReport& report) const override;

private:
    Vector3 _size{1, 1, 1};
};

// A sphere; the radius scales with the largest axis of the world scale.
class SphereCollider : public Collider {
    SEASIDE_TYPE(SphereCollider, Collider)

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    WorldShape ShapeFrom(const ShapeInputs& inputs) const override;

protected:
    Vector4 Sizes() const override;
    void CheckSizes(ContentCheckReport& report) const override;

private:
    float _radius = 0.5f;
};

// A capsule along a local axis (_direction: 0 = x, 1 = y, 2 = z); _height is the whole length, end
// caps included, and never less than two radii.
class CapsuleCollider : public Collider {
    SEASIDE_TYPE(CapsuleCollider, Collider)

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int axis);
    WorldShape ShapeFrom(const ShapeInputs& inputs) const override;

protected:
    Vector4 Sizes() const override;
    void CheckSizes(ContentCheckReport& report) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace seaside
