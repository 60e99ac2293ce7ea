#pragma once
// BezierPath: a smooth path through authored points, as a data asset:
//
//   {"type": "BezierPath", "fields": {"_points": [[0, 0, 0], [4, 0, 2], [8, 0, 0]], "_vertexSpacing": 0.1}}
//
// Consecutive points are joined by cubic Bézier segments whose handles follow the direction from the
// previous to the next point (a third of the segment long), so the path passes through every point
// without corners; two points make a straight line. The curve is sampled into vertices about
// _vertexSpacing apart, and every query works on those vertices, by distance along the path from the
// first point. Distances beyond either end are clamped to that end. Points are in world space.
// Fewer than two points is a content error; such a path has length 0.
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "engine/math/math.h"

namespace seaside {

class BezierPath : public Asset, public IContentCheck {
    SEASIDE_TYPE(BezierPath, Asset)

public:
    BezierPath() = default;
    explicit BezierPath(std::vector<Vector3> points, float vertexSpacing = 0.1f);

    const std::vector<Vector3>& Points() const { return _points; }
    // Replaces the points and samples the path again.
    void SetPoints(std::vector<Vector3> points);
    float VertexSpacing() const { return _vertexSpacing; }
    void SetVertexSpacing(float spacing);  // at least 0.001

    float Length() const { return _distances.empty() ? 0.0f : _distances.back(); }
    const std::vector<Vector3>& Vertices() const { return _vertices; }

    Vector3 GetPointAtDistance(float distance) const;
    // The unit direction of travel at a distance (toward the path's end); zero for a path of no length.
    Vector3 GetDirectionAtDistance(float distance) const;
    // The distance along the path of the point of the path nearest to position (the first, on a tie).
    float GetClosestDistanceAlongPath(const Vector3& position) const;
    Vector3 GetClosestPointOnPath(const Vector3& position) const;

    void OnLoaded() override;
    void CheckContent(ContentCheckReport& report) const override;

private:
    void Sample();
    // The vertex segment that holds a distance (clamped) and the fraction along it.
    std::size_t SegmentAt(float distance, float& fraction) const;

    std::vector<Vector3> _points;
    float _vertexSpacing = 0.1f;

    std::vector<Vector3> _vertices;
    std::vector<float> _distances;  // along the path, per vertex
};

}  // namespace seaside
