/*
 * Turns authored points into a polyline with a running distance per vertex, then answers queries
 * on that polyline instead of on the curve. Sample() rebuilds both arrays together, so they stay
 * the same length and index i means the same vertex in each. It has to run after any change to the
 * points or the spacing, as the constructor, the setters and OnLoaded() do. Distance queries go
 * through SegmentAt(), which needs at least two vertices, so its callers deal with shorter paths
 * first.
 */
#include "engine/navigation/bezier_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace seaside {
namespace {

constexpr int MaxSamplesPerSegment = 4096;

Vector3 Cubic(const Vector3& p0, const Vector3& c0, const Vector3& c1, const Vector3& p1, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * c0 + 3.0f * u * t * t * c1 + t * t * t * p1;
}

// The direction the path runs through point i: from its neighbour before to its neighbour after.
Vector3 TangentAt(const std::vector<Vector3>& p, std::size_t i) {
    const Vector3& before = p[i == 0 ? 0 : i - 1];
    const Vector3& after = p[std::min(i + 1, p.size() - 1)];
    return Math::Normalized(after - before);
}

}  // namespace

BezierPath::BezierPath(std::vector<Vector3> points, float vertexSpacing) : _points(std::move(points)) {
    _vertexSpacing = std::max(vertexSpacing, 0.001f);
    Sample();
}

void BezierPath::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    Sample();
}

void BezierPath::SetVertexSpacing(float spacing) {
    _vertexSpacing = std::max(spacing, 0.001f);
    Sample();
}

void BezierPath::Sample() {
    _vertices.clear();
    _distances.clear();
    if (_points.empty()) return;
    _vertices.push_back(_points.front());
    _distances.push_back(0.0f);
    // The floor is repeated because the registered field points straight at the member, past the
    // setters that apply it.
    const float spacing = std::max(_vertexSpacing, 0.001f);
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const Vector3& a = _points[i];
        const Vector3& b = _points[i + 1];
        const float span = Math::Distance(a, b);
        const Vector3 c0 = a + TangentAt(_points, i) * (span / 3.0f);
        const Vector3 c1 = b - TangentAt(_points, i + 1) * (span / 3.0f);
        // The control polygon is never shorter than the curve: enough samples for the spacing.
        const float polygon = Math::Distance(a, c0) + Math::Distance(c0, c1) + Math::Distance(c1, b);
        // A straight segment of length 1 with spacing 0.3 gives ceil(3.33) = 4 samples, 0.25
        // apart. The upper limit bounds memory, so a very long segment gets vertices wider apart
        // than asked.
        const int samples =
            std::clamp(static_cast<int>(std::ceil(polygon / spacing)), 1, MaxSamplesPerSegment);
        for (int s = 1; s <= samples; ++s) {
            // The last sample takes b itself, so rounding in the polynomial can't move the path
            // off an authored point.
            const Vector3 v =
                s == samples ? b : Cubic(a, c0, c1, b, static_cast<float>(s) / static_cast<float>(samples));
            const float step = Math::Distance(_vertices.back(), v);
            if (step <= 0.0f) continue;  // repeated points add no length
            _distances.push_back(_distances.back() + step);
            _vertices.push_back(v);
        }
    }
}

// With distances 0, 1, 3, a distance of 2 ends at vertex 2 and returns segment 1 with fraction
// 0.5. The search starts at the second vertex so that end - 1 is a valid index even for distance
// 0.
std::size_t BezierPath::SegmentAt(float distance, float& fraction) const {
    const float d = Math::Clamp(distance, 0.0f, Length());
    // The first vertex at or past d ends the segment.
    auto it = std::lower_bound(_distances.begin() + 1, _distances.end(), d);
    if (it == _distances.end()) --it;
    const std::size_t end = static_cast<std::size_t>(it - _distances.begin());
    const float length = _distances[end] - _distances[end - 1];
    fraction = length > 0.0f ? (d - _distances[end - 1]) / length : 0.0f;
    return end - 1;
}

Vector3 BezierPath::GetPointAtDistance(float distance) const {
    if (_vertices.size() < 2) return _vertices.empty() ? Vector3{0, 0, 0} : _vertices.front();
    float fraction = 0.0f;
    const std::size_t i = SegmentAt(distance, fraction);
    return _vertices[i] + (_vertices[i + 1] - _vertices[i]) * fraction;
}

Vector3 BezierPath::GetDirectionAtDistance(float distance) const {
    if (_vertices.size() < 2) return {0, 0, 0};
    float fraction = 0.0f;
    const std::size_t i = SegmentAt(distance, fraction);
    // Exactly on an inner vertex this is the direction of the segment arriving there, because
    // SegmentAt() picks the one that ends at that distance.
    return Math::Normalized(_vertices[i + 1] - _vertices[i]);
}

float BezierPath::GetClosestDistanceAlongPath(const Vector3& position) const {
    if (_vertices.size() < 2) return 0.0f;
    float best = std::numeric_limits<float>::max();
    float along = 0.0f;
    // Every segment is tested, since a winding path can come near the position more than once.
    for (std::size_t i = 0; i + 1 < _vertices.size(); ++i) {
        const Vector3 segment = _vertices[i + 1] - _vertices[i];
        const float lengthSquared = glm::dot(segment, segment);
        // Projects the position onto the segment and clamps to its ends. Sample() drops coincident
        // vertices, so a repeated point brings no zero divisor here.
        const float t = Math::Clamp01(glm::dot(position - _vertices[i], segment) / lengthSquared);
        const Vector3 offset = _vertices[i] + segment * t - position;
        const float distanceSquared = glm::dot(offset, offset);
        if (distanceSquared < best) {
            best = distanceSquared;
            along = _distances[i] + (_distances[i + 1] - _distances[i]) * t;
        }
    }
    return along;
}

Vector3 BezierPath::GetClosestPointOnPath(const Vector3& position) const {
    return GetPointAtDistance(GetClosestDistanceAlongPath(position));
}

void BezierPath::OnLoaded() {
    // The error doesn't stop the load: a single point still becomes one vertex, which the point
    // queries return for any distance.
    if (_points.size() < 2)
        Log::Error(ContentPath() + ": a path needs at least two points at /_points", this);
    Sample();
}

void BezierPath::CheckContent(ContentCheckReport& report) const {
    if (_points.size() < 2) report.Error("a path needs at least two points at /_points");
}

SEASIDE_REGISTER(BezierPath) {
    t.Implements<IContentCheck>()
        .Field("_points", &BezierPath::_points)
        .Field("_vertexSpacing", &BezierPath::_vertexSpacing, {0.001, 100});
}

}  // namespace seaside
