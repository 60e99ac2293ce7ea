/*
 * Collects the geometry a navigation-mesh build works from: ground as a triangle list, blockers as
 * upright prisms. GatherNavMeshSources empties the lists, then lets the enabled walkables append
 * to them, then the enabled obstacles. A box is handed over as eight corners, which AddBox splits
 * into triangles and AddObstacle flattens to a convex outline with a height range. AddBox relies
 * on the corner order of BoxCorners; AddObstacle works with the corners in any order.
 */
#include "engine/navigation/nav_mesh_sources.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_walkable.h"

namespace seaside {
namespace {

// Positive when b lies to the left of the line from o to a, zero when the three are in line: o (0,
// 0), a (1, 0), b (0, 1) gives 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of a few points (monotone chain), counter-clockwise in x, z.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](const Vector2& a, const Vector2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<Vector2> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Vector2& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The way back along the other side. lower keeps this pass from popping corners of the first
    // one. It ends on the starting point again, which the resize below drops: a unit square
    // reaches k = 5 and keeps 4.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

void NavMeshSources::Clear() {
    vertices.clear();
    triangles.clear();
    obstacles.clear();
    areas.clear();
}

void NavMeshSources::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                                 const Vector3& outward) {
    // Taken before the insertion: 18 floats already stored make the new vertices 6, 7 and 8.
    const int first = static_cast<int>(vertices.size() / 3);
    for (const Vector3* v : {&a, &b, &c}) vertices.insert(vertices.end(), {v->x, v->y, v->z});
    // The builder walks on the side where cross(b - a, c - a) points: turn it to the outward side.
    if (glm::dot(glm::cross(b - a, c - a), outward) >= 0)
        triangles.insert(triangles.end(), {first, first + 1, first + 2});
    else
        triangles.insert(triangles.end(), {first, first + 2, first + 1});
}

void NavMeshSources::AddBox(const Vector3 (&c)[8]) {
    // The faces by corner index; only those facing up can be walked on (the slope decides), the
    // others still take their space.
    static constexpr int Faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    Vector3 centre{0, 0, 0};
    for (const Vector3& p : c) centre += p * 0.125f;
    for (const auto& f : Faces) {
        // From the box centre to the face centre, so the winding in Faces does not matter, even
        // for a mirrored box.
        const Vector3 outward = (c[f[0]] + c[f[1]] + c[f[2]] + c[f[3]]) * 0.25f - centre;
        AddTriangle(c[f[0]], c[f[1]], c[f[2]], outward);
        AddTriangle(c[f[0]], c[f[2]], c[f[3]], outward);
    }
}

void NavMeshSources::AddObstacle(const Vector3 (&corners)[8]) {
    Obstacle obstacle;
    std::vector<Vector2> points;
    obstacle.minY = obstacle.maxY = corners[0].y;
    for (const Vector3& p : corners) {
        points.emplace_back(p.x, p.z);
        obstacle.minY = std::min(obstacle.minY, p.y);
        obstacle.maxY = std::max(obstacle.maxY, p.y);
    }
    obstacle.footprint = ConvexHull(std::move(points));
    // A box seen edge-on from above collapses to a line of two points, encloses no ground and is
    // dropped.
    if (obstacle.footprint.size() >= 3) obstacles.push_back(std::move(obstacle));
}

void BoxCorners(const Transform& transform, const Vector3& center, const Vector3& size, Vector3 (&out)[8]) {
    const Vector3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
        out[i] = transform.TransformPoint(center + local);
    }
}

void GatherNavMeshSources(NavMeshSources& out) {
    out.Clear();
    for (NavMeshWalkable* walkable : FindObjectsOfType<NavMeshWalkable>())
        if (walkable->Enabled()) walkable->AddTo(out);
    for (NavMeshObstacle* obstacle : FindObjectsOfType<NavMeshObstacle>())
        if (obstacle->Enabled()) obstacle->AddTo(out);
}

}  // namespace seaside
