#pragma once
// The input of a navigation-mesh build: walkable triangles and obstacle volumes in world space,
// gathered from the loaded scenes by one function. Walkable shapes come from NavMeshWalkable
// components; obstacles from NavMeshObstacle components. (Solid colliders join here as a source.)
#include <vector>

#include "engine/math/math.h"

namespace seaside {

struct NavMeshSources {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle
    // Each obstacle is a convex footprint (x, z pairs, counter-clockwise or clockwise) between two heights.
    struct Obstacle {
        std::vector<Vector2> footprint;
        float minY = 0;
        float maxY = 0;
    };
    std::vector<Obstacle> obstacles;
    // Ground marked with an area id (1 to MaxAreaId) after the mesh is shrunk by the agent radius:
    // its polygons carry the id, so a query filter can leave them out (grow a footprint by the
    // radius to keep that clearance from it). A later area overwrites an earlier one where they
    // overlap.
    static constexpr unsigned char MaxAreaId = 62;
    struct Area {
        Obstacle volume;
        unsigned char id = 1;
    };
    std::vector<Area> areas;

    bool Empty() const { return triangles.empty(); }
    void Clear();
    // A triangle walkable on the side that outward points to (if its slope allows).
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                     const Vector3& outward = {0, 1, 0});
    // The six faces of a box given by its eight corners (see BoxCorners).
    void AddBox(const Vector3 (&corners)[8]);
    void AddObstacle(const Vector3 (&corners)[8]);
};

// The corners of a box of the given centre and size in the local space of a transform, in world
// space: bit 0 of the index is +x, bit 1 is +y, bit 2 is +z.
class Transform;
void BoxCorners(const Transform& transform, const Vector3& center, const Vector3& size, Vector3 (&out)[8]);

// Every active, enabled walkable shape and obstacle in the loaded scenes, in creation order.
void GatherNavMeshSources(NavMeshSources& out);

}  // namespace seaside
