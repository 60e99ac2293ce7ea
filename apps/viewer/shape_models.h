#pragma once
// ShapeModels: turns the draw list's shapes into low-poly models by what they are, so the level
// reads as a seaside shop instead of boxes: a boat with hull, bow and cabin; fish shaped and
// coloured by kind; fried fillets and cans; people with legs, body, arms and head; shelves with
// boards (the products on them are shapes of their own); a stove and a canning machine; banknotes;
// a striped lighthouse with its lamp; moving water and sand. What a shape is comes from its
// object (names of the object and its parents) and material (content path), never from
// where it stands, so new stations or assistants get their models by themselves.
#include <cstdint>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/math/math.h"

namespace seaside::viewer {

enum class PartMesh : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Cone, Count };
enum class Surface : std::uint8_t { Plain, Water, Sand, Glow };

struct ModelPart {
    PartMesh mesh = PartMesh::Box;
    Vector3 position{0, 0, 0};  // world centre
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};  // world size
    Color color;
    Surface surface = Surface::Plain;
    bool castsShadow = true;
};

enum class ModelKind : std::uint8_t {
    Plain, Ground, Water, Shore, Hull, Seat, Fish, Fried, Can, Person, Banknote, Stove, Machine, Shelf,
    Tower, Lamp, Pad, Vision, Arrow, Stripe, Net
};

class ShapeModels {
public:
    // Reads what each shape of the list is from the object it names, then builds the parts. Storage
    // is reused.
    void Build(const DrawList& list);
    const std::vector<ModelPart>& Parts() const { return _parts; }  // opaque first, then translucent
    std::size_t OpaqueCount() const { return _opaque; }
    const std::vector<ModelKind>& Kinds() const { return _kinds; }

private:
    void Classify(const DrawList& list);
    void Add(const DrawShape& shape, ModelKind kind);
    void Part(const DrawShape& s, PartMesh mesh, const Vector3& offset, const Vector3& size, const Color& color,
              Surface surface = Surface::Plain, const Quaternion& turn = Quaternion(1, 0, 0, 0));

    std::vector<ModelKind> _kinds;
    std::vector<ModelPart> _parts;
    std::vector<ModelPart> _translucent;
    std::size_t _opaque = 0;
};

}  // namespace seaside::viewer
