/*
 * Expands each shape of a draw list into coloured primitive parts that together read as a model.
 * Build first classifies the shapes, filling _kinds index for index with the list, then hands each
 * one that is not fully transparent to Add, which picks the pieces for its kind. Part places a
 * piece in the shape's own rotated frame and sorts it by alpha into _parts or _translucent. The
 * translucent pieces are appended last, and _opaque holds the index where they begin. Offsets and
 * sizes are mostly fractions of the shape's world size, so models stretch with their shapes; a few
 * details have fixed sizes in world units.
 */
#include "apps/viewer/shape_models.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace seaside::viewer {
namespace {

// A case-sensitive substring test, so a short word also matches inside a longer one: "net" is
// found in "magnet".
bool Has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// Climbs `up` parents from the object, 1 being the direct parent. When the chain ends early it
// returns the static empty string, so the returned reference stays valid and compares unequal to a
// real name.
const std::string& ParentName(const GameObject& object, int up) {
    static const std::string none;
    const Transform* t = &object.GetTransform();
    for (int i = 0; i < up && t; ++i) t = t->Parent();
    return t ? t->GetGameObject().Name() : none;
}

// The first match wins, so the order of the tests is part of the rules: a narrow word has to stand
// before a broader one that would also match. A shape without a material has an empty path and can
// be recognised by object names alone.
ModelKind KindOf(const DrawShape& shape) {
    if (!shape.object) return ModelKind::Plain;
    const GameObject& object = *shape.object;
    const std::string& name = object.Name();
    const Material* material = shape.material;
    const std::string_view path = material ? std::string_view(material->ContentPath()) : std::string_view();
    if (Has(path, "water")) return ModelKind::Water;
    if (Has(path, "shore")) return ModelKind::Shore;
    if (Has(path, "ground")) return ModelKind::Ground;
    if (Has(path, "hull_")) return ModelKind::Hull;
    if (Has(path, "boat/seat")) return ModelKind::Seat;
    if (Has(path, "fried_fish")) return ModelKind::Fried;
    if (Has(path, "canned_fish")) return ModelKind::Can;
    // Everything in this folder counts as a fish except the three excluded words. Nets are caught
    // by the next test and vision by a later one, so dropping an exclusion here would turn those
    // into fish.
    if (Has(path, "fishing/materials/") && !Has(path, "float") && !Has(path, "vision") && !Has(path, "net"))
        return ModelKind::Fish;
    if (Has(path, "fishing/materials/net")) return ModelKind::Net;
    if (Has(path, "player") || Has(path, "walker") || Has(path, "customer") || Has(path, "fisherman"))
        return ModelKind::Person;
    if (Has(path, "banknote")) return ModelKind::Banknote;
    if (Has(path, "attention/arrow") || Has(path, "tutorial/arrow")) return ModelKind::Arrow;
    if (Has(path, "attention/path")) return ModelKind::Stripe;
    if (Has(path, "vision")) return ModelKind::Vision;
    // "Base" and "Lamp" alone would be too general, so the direct parent must also be named
    // exactly "Tower".
    if (name == "Base" && ParentName(object, 1) == "Tower") return ModelKind::Tower;
    if (name == "Lamp" && ParentName(object, 1) == "Tower") return ModelKind::Lamp;
    if (Has(name, "Cooking")) return ModelKind::Stove;
    if (Has(name, "Canning")) return ModelKind::Machine;
    // A prefix test: rfind from position 0 can match only at the start, so "Shelf2" passes and
    // "TopShelf" does not.
    if (name.rfind("Shelf", 0) == 0) return ModelKind::Shelf;
    if (Has(path, "pad") || Has(path, "desk_zone") || Has(path, "unlock_spot") || Has(path, "boarding"))
        return ModelKind::Pad;
    return ModelKind::Plain;
}

// Linear blend from a (t = 0) to b (t = 1) that keeps a's alpha. Red 0.5 mixed 0.6 towards kSand's
// 0.93 gives 0.5 + 0.43 × 0.6 = 0.758.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}
// Replaces the alpha with the given one, which may well be below 1: the net and the vision disc
// use it to become translucent.
Color Opaque(const Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

constexpr Color kWhite{0.96f, 0.96f, 0.94f, 1}, kRed{0.86f, 0.22f, 0.2f, 1}, kWood{0.62f, 0.42f, 0.25f, 1},
    kDarkWood{0.45f, 0.3f, 0.18f, 1}, kSkin{0.96f, 0.78f, 0.62f, 1}, kMetal{0.55f, 0.6f, 0.66f, 1},
    kDark{0.2f, 0.22f, 0.26f, 1}, kGlass{0.55f, 0.85f, 1.0f, 1}, kYellow{1.0f, 0.85f, 0.3f, 1},
    kNavy{0.2f, 0.3f, 0.55f, 1}, kSand{0.93f, 0.84f, 0.62f, 1};

}  // namespace

// Invisible shapes get an entry too; Build relies on _kinds[i] belonging to Shapes()[i].
void ShapeModels::Classify(const DrawList& list) {
    _kinds.clear();
    for (const DrawShape& shape : list.Shapes()) _kinds.push_back(KindOf(shape));
}

// Offset and size are in world units along the shape's own axes; they are not multiplied by the
// shape's scale here, so callers do that themselves.
void ShapeModels::Part(const DrawShape& s, PartMesh mesh, const Vector3& offset, const Vector3& size,
                       const Color& color, Surface surface, const Quaternion& turn) {
    ModelPart part;
    part.mesh = mesh;
    // The offset turns with the shape: with a quarter turn about y, an offset of (0, 0, 1) lands
    // at (1, 0, 0) from the centre.
    part.position = s.position + s.rotation * offset;
    // The piece is turned within the model first, then with the whole shape; swapping the factors
    // would tilt pieces about world axes.
    part.rotation = s.rotation * turn;
    part.scale = size;
    part.color = color;
    part.surface = surface;
    part.castsShadow = color.a >= 1 && surface != Surface::Water && surface != Surface::Sand;
    (color.a < 1 ? _translucent : _parts).push_back(part);
}

void ShapeModels::Add(const DrawShape& s, ModelKind kind) {
    const Vector3 k = s.scale;  // the shape's world size
    const Color c = s.color;
    // The cast needs the draw list's shape enum to number its values as PartMesh does. Only shapes
    // that reach the end of the switch use it.
    const auto shapeMesh = static_cast<PartMesh>(s.shape);
    switch (kind) {
        case ModelKind::Water:
            // The alpha is raised to at least 0.92: water given 0.5 is drawn at 0.92 and sorts as
            // translucent, while water given 1 stays opaque.
            return Part(s, PartMesh::Box, {0, 0, 0}, k, Opaque({0.12f, 0.55f, 0.78f, 1}, std::max(c.a, 0.92f)), Surface::Water);
        case ModelKind::Shore:
            return Part(s, PartMesh::Box, {0, 0, 0}, k, {0.98f, 0.93f, 0.78f, 1}, Surface::Sand);
        case ModelKind::Ground:
            return Part(s, PartMesh::Box, {0, 0, 0}, k, Mix(c, kSand, 0.6f), Surface::Sand);
        // The bow points along +z. The body box spans -0.44 l to 0.28 l, and the cabin has a fixed
        // height of 0.9 standing on the deck at h / 2, with the roof resting on top of it.
        case ModelKind::Hull: {  // a hull with a pointed bow, a rim and a cabin
            const float w = k.x, h = k.y, l = k.z;
            const Color hull = Mix(c, {0.95f, 0.95f, 0.97f, 1}, 0.15f);
            Part(s, PartMesh::Box, {0, 0, -l * 0.08f}, {w, h, l * 0.72f}, hull);
            // A square of side 0.7071 w has a diagonal of w, so turned by 45° its corners meet the
            // hull's sides. Its centre lies on the body's front face, which leaves half of it
            // showing as a point w / 2 long.
            const float side = w * 0.7071f;
            Part(s, PartMesh::Box, {0, 0, l * 0.28f}, {side, h, side}, hull, Surface::Plain, glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0)));
            Part(s, PartMesh::Box, {0, h * 0.5f, -l * 0.08f}, {w * 1.04f, h * 0.12f, l * 0.74f}, kRed);
            Part(s, PartMesh::Box, {0, -h * 0.45f, 0}, {w * 0.9f, h * 0.2f, l * 0.9f}, kNavy);
            Part(s, PartMesh::Box, {0, h * 0.5f + 0.45f, -l * 0.22f}, {w * 0.62f, 0.9f, l * 0.26f}, kWhite);
            // The cabin's front face is at 0.13 l from its centre; 0.131 puts the glass just ahead
            // of it, so the two faces do not share a plane.
            Part(s, PartMesh::Box, {0, h * 0.5f + 0.55f, -l * 0.22f + l * 0.131f}, {w * 0.5f, 0.35f, 0.02f}, kGlass);
            return Part(s, PartMesh::Box, {0, h * 0.5f + 0.95f, -l * 0.22f}, {w * 0.72f, 0.1f, l * 0.32f}, kNavy);
        }
        case ModelKind::Seat:
            return Part(s, PartMesh::Cylinder, {0, -k.y * 0.3f, 0}, {k.x, k.y * 0.15f, k.z}, kDarkWood);
        // The head is at +z, where the eyes sit, and the tail is at -z.
        case ModelKind::Fish: {  // body, tail, fin and eyes along the shape's length (z)
            const Color body = Mix(c, kWhite, 0.12f), dark = Mix(c, {0, 0, 0, 1}, 0.35f);
            Part(s, PartMesh::Sphere, {0, 0, k.z * 0.08f}, {k.x * 0.9f, k.y, k.z * 0.78f}, body);
            Part(s, PartMesh::Sphere, {0, -k.y * 0.12f, k.z * 0.1f}, {k.x * 0.75f, k.y * 0.6f, k.z * 0.6f}, Mix(c, kWhite, 0.6f));
            // The quarter turn about x lays the cone along z with its apex towards the body, so
            // the wide base forms the tail's end. Its y size therefore becomes the length and its
            // z size the height.
            Part(s, PartMesh::Cone, {0, 0, -k.z * 0.38f}, {k.x * 0.25f, k.z * 0.3f, k.y * 1.1f}, dark, Surface::Plain,
                 glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0)));
            Part(s, PartMesh::Cone, {0, k.y * 0.45f, 0}, {k.x * 0.12f, k.y * 0.4f, k.z * 0.3f}, dark);
            for (float side : {-1.0f, 1.0f})
                Part(s, PartMesh::Sphere, {side * k.x * 0.36f, k.y * 0.12f, k.z * 0.36f}, Vector3(k.y * 0.2f), kDark);
            return;
        }
        case ModelKind::Fried:
            Part(s, PartMesh::Sphere, {0, 0, 0}, {k.x, k.y * 1.4f, k.z}, {0.9f, 0.58f, 0.2f, 1});
            return Part(s, PartMesh::Sphere, {0, k.y * 0.25f, 0}, {k.x * 0.8f, k.y, k.z * 0.8f}, {1.0f, 0.75f, 0.35f, 1});
        case ModelKind::Can:
            Part(s, PartMesh::Cylinder, {0, 0, 0}, k, kMetal);
            // Slightly wider than the can, so the label covers the metal instead of vanishing
            // inside it; 22.5% of the height stays bare above and below.
            Part(s, PartMesh::Cylinder, {0, 0, 0}, {k.x * 1.02f, k.y * 0.55f, k.z * 1.02f}, kRed);
            return Part(s, PartMesh::Cylinder, {0, k.y * 0.5f, 0}, {k.x * 0.9f, k.y * 0.05f, k.z * 0.9f}, {0.8f, 0.83f, 0.86f, 1});
        // Widths and depths both come from k.x and heights from k.y, so k.z has no effect. The
        // person faces +z: the eyes sit forward and the hair is shifted back.
        case ModelKind::Person: {  // legs, body in the shape's colour, arms, head with hair
            const float w = k.x, h = k.y;
            const Color shirt = Mix(c, kWhite, 0.1f);
            for (float side : {-1.0f, 1.0f}) {
                Part(s, PartMesh::Capsule, {side * w * 0.17f, -h * 0.3f, 0}, {w * 0.26f, h * 0.42f, w * 0.28f}, kNavy);
                Part(s, PartMesh::Capsule, {side * w * 0.46f, h * 0.04f, 0}, {w * 0.2f, h * 0.36f, w * 0.2f}, shirt);
                Part(s, PartMesh::Sphere, {side * w * 0.46f, -h * 0.14f, 0}, Vector3(w * 0.2f), kSkin);
            }
            Part(s, PartMesh::Capsule, {0, h * 0.06f, 0}, {w * 0.72f, h * 0.42f, w * 0.5f}, shirt);
            Part(s, PartMesh::Sphere, {0, h * 0.36f, 0}, Vector3(w * 0.52f), kSkin);
            Part(s, PartMesh::Sphere, {0, h * 0.4f, -w * 0.04f}, {w * 0.56f, w * 0.36f, w * 0.56f}, kDarkWood);
            for (float side : {-1.0f, 1.0f})
                Part(s, PartMesh::Sphere, {side * w * 0.1f, h * 0.37f, w * 0.24f}, Vector3(w * 0.08f), kDark);
            return;
        }
        case ModelKind::Banknote:
            Part(s, PartMesh::Box, {0, 0, 0}, k, {0.35f, 0.72f, 0.35f, 1});
            // The patch's top reaches 0.3 + 0.25 = 0.55 of the height, just above the note's own
            // 0.5, and the disc after it reaches 0.65, so each layer shows over the one below.
            Part(s, PartMesh::Box, {0, k.y * 0.3f, 0}, {k.x * 0.8f, k.y * 0.5f, k.z * 0.7f}, {0.6f, 0.9f, 0.55f, 1});
            return Part(s, PartMesh::Cylinder, {0, k.y * 0.4f, 0}, {k.z * 0.45f, k.y * 0.5f, k.z * 0.45f}, {0.25f, 0.55f, 0.28f, 1});
        case ModelKind::Stove:  // a counter with a dark grill, a pan and a flame
            Part(s, PartMesh::Box, {0, -k.y * 0.05f, 0}, {k.x, k.y * 0.9f, k.z}, {0.85f, 0.45f, 0.3f, 1});
            Part(s, PartMesh::Box, {0, k.y * 0.43f, 0}, {k.x * 0.9f, k.y * 0.1f, k.z * 0.9f}, kDark);
            // Both horizontal sizes use k.x, which keeps the pan round on a counter that is not
            // square.
            Part(s, PartMesh::Cylinder, {k.x * 0.2f, k.y * 0.55f, 0}, {k.x * 0.45f, k.y * 0.12f, k.x * 0.45f}, kMetal);
            Part(s, PartMesh::Cone, {-k.x * 0.28f, k.y * 0.65f, k.z * 0.2f}, {0.3f, 0.45f, 0.3f}, {1.0f, 0.55f, 0.1f, 1}, Surface::Glow);
            return Part(s, PartMesh::Cylinder, {-k.x * 0.35f, k.y * 0.9f, -k.z * 0.35f}, {0.25f, k.y * 0.9f, 0.25f}, kMetal);
        case ModelKind::Machine:  // a machine with a window, a chimney and a belt
            Part(s, PartMesh::Box, {0, 0, 0}, k, {0.35f, 0.55f, 0.85f, 1});
            // Centred on the front face, so half of its 0.04 thickness stands out and the window
            // is visible.
            Part(s, PartMesh::Box, {0, k.y * 0.1f, k.z * 0.5f}, {k.x * 0.5f, k.y * 0.4f, 0.04f}, kGlass, Surface::Glow);
            Part(s, PartMesh::Cylinder, {k.x * 0.3f, k.y * 0.9f, -k.z * 0.25f}, {0.4f, k.y * 0.9f, 0.4f}, kMetal);
            Part(s, PartMesh::Box, {0, k.y * 0.52f, 0}, {k.x * 1.1f, 0.08f, k.z * 0.35f}, kDark);
            return Part(s, PartMesh::Sphere, {-k.x * 0.3f, k.y * 0.6f, -k.z * 0.25f}, Vector3(0.3f), kYellow, Surface::Glow);
        case ModelKind::Shelf: {  // a frame with a back and three boards; what it holds stands on them
            // The back is at -x, which leaves the shelf open towards +x; the sides close it at
            // both z ends.
            Part(s, PartMesh::Box, {-k.x * 0.45f, 0, 0}, {k.x * 0.1f, k.y, k.z}, kDarkWood);
            for (float side : {-1.0f, 1.0f})
                Part(s, PartMesh::Box, {0, 0, side * k.z * 0.48f}, {k.x, k.y, k.z * 0.04f}, kWood);
            for (float level : {-0.45f, -0.05f, 0.35f})
                Part(s, PartMesh::Box, {0, k.y * level, 0}, {k.x, k.y * 0.05f, k.z}, Mix(kWood, kWhite, 0.2f));
            return Part(s, PartMesh::Box, {0, k.y * 0.52f, 0}, {k.x * 1.05f, k.y * 0.06f, k.z * 1.05f}, kRed);
        }
        case ModelKind::Tower: {  // a tapering tower in red and white bands
            constexpr int kBands = 5;
            for (int i = 0; i < kBands; ++i) {
                // The band's middle as a fraction of the height: band 0 has t = 0.1 and width
                // 0.965 k.x, band 4 has t = 0.9 and width 0.685 k.x. Subtracting 0.5 measures it
                // from the shape's centre.
                const float t = (static_cast<float>(i) + 0.5f) / kBands;
                const float width = k.x * (1.0f - 0.35f * t);
                Part(s, PartMesh::Cylinder, {0, k.y * (t - 0.5f), 0}, {width, k.y / kBands, width}, i % 2 ? kWhite : kRed);
            }
            Part(s, PartMesh::Cylinder, {0, k.y * 0.5f, 0}, {k.x * 0.95f, 0.15f, k.x * 0.95f}, kDark);
            return Part(s, PartMesh::Cylinder, {0, -k.y * 0.5f, 0}, {k.x * 1.2f, 0.4f, k.x * 1.2f}, {0.6f, 0.6f, 0.62f, 1});
        }
        case ModelKind::Lamp:
            // The light ends at 0.35 of the height, exactly where the roof cone's base begins (0.6
            // - 0.25).
            Part(s, PartMesh::Cylinder, {0, -k.y * 0.05f, 0}, {k.x * 0.75f, k.y * 0.8f, k.z * 0.75f}, kYellow, Surface::Glow);
            return Part(s, PartMesh::Cone, {0, k.y * 0.6f, 0}, {k.x * 1.05f, k.y * 0.5f, k.z * 1.05f}, kRed);
        case ModelKind::Pad:  // a flat tile, a little lighter at its rim
            Part(s, PartMesh::Box, {0, 0, 0}, {k.x, std::max(k.y, 0.04f), k.z}, Mix(c, kWhite, 0.35f));
            // Raised by 0.005 so its top does not coincide with the rim's and flicker; the lighter
            // tile below shows 7% of the width on each side.
            return Part(s, PartMesh::Box, {0, 0.005f, 0}, {k.x * 0.86f, std::max(k.y, 0.04f), k.z * 0.86f}, c);
        case ModelKind::Vision: {  // the gun's range: a light rim around a barely tinted disc, so a
            // close camera still sees the sea through it
            Part(s, PartMesh::Cylinder, {0, 0, 0}, k, Opaque(Mix(c, kWhite, 0.5f), std::min(c.a, 0.07f)));
            constexpr int kSegments = 40;
            // The rim's thickness is 1.2% of the larger diameter within fixed limits: a disc 10
            // across gets 0.12, a very small one 0.06.
            const float width = std::clamp(std::max(k.x, k.z) * 0.012f, 0.06f, 0.25f);
            for (int i = 0; i < kSegments; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / kSegments;
                // One fortieth of the circumference plus 15%, so neighbouring straight pieces
                // overlap and leave no gaps: a diameter of 10 gives 0.785 × 1.15 ≈ 0.90.
                const float length = 3.1415927f * std::max(k.x, k.z) / kSegments * 1.15f;
                // The turn lays the box's long x axis along the circle's tangent (-sin a, 0, cos
                // a).
                Part(s, PartMesh::Box, {std::cos(a) * k.x * 0.5f, k.y * 0.5f, std::sin(a) * k.z * 0.5f},
                     {length, 0.03f, width}, Opaque(Mix(c, kWhite, 0.75f), 1), Surface::Glow,
                     glm::angleAxis(-(a + 1.5707963f), Vector3(0, 1, 0)));
                // Part has just marked this opaque piece as casting a shadow. back() is that piece
                // only because the alpha is forced to 1; a translucent one would have gone to the
                // other vector.
                _parts.back().castsShadow = false;
            }
            return;
        }
        case ModelKind::Arrow:  // a bobbing arrow pointing down at the goal
            // The cone mesh has its apex up, so half a turn points it down; the shaft dips a
            // little into its base to leave no gap.
            Part(s, PartMesh::Cone, {0, -k.y * 0.2f, 0}, {k.x * 1.6f, k.y * 0.6f, k.x * 1.6f}, c, Surface::Glow,
                 glm::angleAxis(glm::radians(180.0f), Vector3(1, 0, 0)));
            return Part(s, PartMesh::Cylinder, {0, k.y * 0.3f, 0}, {k.x * 0.6f, k.y * 0.5f, k.x * 0.6f}, c, Surface::Glow);
        case ModelKind::Stripe:  // one even band (overlapping translucent quads made dark chevrons)
            return Part(s, PartMesh::Box, {0, 0, 0}, {k.x * 0.6f, k.y, k.z}, Opaque(c, 1), Surface::Glow);
        case ModelKind::Net:
            return Part(s, PartMesh::Sphere, {0, 0, 0}, k, Opaque(Mix(c, kWhite, 0.3f), std::min(c.a, 0.6f)));
        case ModelKind::Plain: break;
    }
    // Plain shapes leave the switch and keep their own mesh, size and colour; a kind without a
    // case would end up here too.
    Part(s, shapeMesh, {0, 0, 0}, k, c);
}

// Clearing keeps the vectors' capacity, so frames of similar size need no new allocations.
void ShapeModels::Build(const DrawList& list) {
    Classify(list);
    _parts.clear();
    _translucent.clear();
    const std::vector<DrawShape>& shapes = list.Shapes();
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].color.a > 0) Add(shapes[i], _kinds[i]);
    // Has to be taken before the append, while _parts holds the opaque pieces alone.
    _opaque = _parts.size();
    _parts.insert(_parts.end(), _translucent.begin(), _translucent.end());
}

}  // namespace seaside::viewer
