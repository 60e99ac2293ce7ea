/*
 * Builds world-space shapes and answers overlap, ray and push-out queries on them. The queries
 * pick a routine by shape kind: a box is mostly handled in its own frame, where it is axis-aligned
 * around the origin, while a rounded shape reduces to a distance from a segment compared with a
 * radius. The WorldShape factories also fill the bounds that Overlap rejects by first, so code
 * that moves a shape by hand has to refresh its bounds as well. Nothing is kept between calls.
 */
#include "engine/physics/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace seaside {
namespace {

// The limit depends on what it is compared with: as a squared length it makes segments shorter
// than about 0.001 count as points, as a plain length it means 0.000001.
constexpr float Epsilon = 1e-6f;
// Alternating projections between a segment and a box converge quickly; this many is plenty.
constexpr int ClosestPointIterations = 8;

// Nearest point of a box centred on the origin. A point inside comes back unchanged, so its
// distance to the box is zero. Half extents must not be negative, or the limits would cross.
Vector3 ClampToBox(const Vector3& p, const Vector3& he) {
    return glm::clamp(p, -he, he);
}

// Projects p onto the line a–b and limits the result to 0..1. For a = (0,0,0), b = (4,0,0), p =
// (1,3,0) this is 4 / 16 = 0.25; with p.x = 6 it is 1.5, limited to 1. A near-zero segment gives
// 0, which avoids the division and selects a.
float SegmentParameter(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    return len2 < Epsilon ? 0.0f : std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    return a + (b - a) * SegmentParameter(a, b, p);
}

// Slab test of origin + dir × t, t in [0, tMax], against the box [-he, he]. Writes the entry
// parameter and the entry axis (-1 when the origin is inside).
bool SlabHit(const Vector3& origin, const Vector3& dir, float tMax, const Vector3& he, float& tEntry,
             int& axis, float& sign) {
    // t0..t1 is the stretch of the ray inside the slabs seen so far; an empty stretch is a miss.
    // Origin (-3,0,0), dir (1,0,0) and he (1,1,1) give near 2 and far 4 on x, so the entry is 2 on
    // axis 0 with sign -1.
    float t0 = 0.0f;
    float t1 = tMax;
    axis = -1;
    sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to the slab never crosses its faces, so only the origin's position
        // decides; dividing by a zero component would give infinities or NaN.
        if (std::fabs(dir[i]) < Epsilon) {
            if (origin[i] < -he[i] || origin[i] > he[i]) return false;
            continue;
        }
        const float inv = 1.0f / dir[i];
        float near = (-he[i] - origin[i]) * inv;
        float far = (he[i] - origin[i]) * inv;
        float faceSign = -1.0f;  // entering through the -he face
        if (near > far) {
            std::swap(near, far);
            faceSign = 1.0f;
        }
        // Strictly greater, so an origin inside the box or on its surface keeps parameter 0 and
        // axis -1.
        if (near > t0) {
            t0 = near;
            axis = i;
            sign = faceSign;
        }
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    tEntry = t0;
    return true;
}

// Closest points between a segment and a box, both in the box's local frame.
void SegmentBoxClosest(const Vector3& a, const Vector3& b, const Vector3& he, Vector3& onSegment,
                       Vector3& onBox) {
    const Vector3 ab = b - a;
    const float length = glm::length(ab);
    // A segment that meets the box is settled exactly before any iteration. The unit direction
    // makes t a distance, and t / length turns it back into a fraction of ab.
    if (length > Epsilon) {
        float t;
        int axis;
        float sign;
        if (SlabHit(a, ab / length, length, he, t, axis, sign)) {
            onSegment = onBox = a + ab * (t / length);
            return;
        }
    }
    // Starts at the segment point nearest the box centre. Each round clamps that point to the box
    // and projects the result back onto the segment; neither step can increase the distance.
    float s = SegmentParameter(a, b, Vector3(0));
    for (int i = 0; i < ClosestPointIterations; ++i) {
        onSegment = a + ab * s;
        onBox = ClampToBox(onSegment, he);
        const float next = SegmentParameter(a, b, onBox);
        // A parameter that maps to itself stays so: the rounds left would give the same points.
        if (next == s) return;
        s = next;
    }
    // s has moved on since the last round, so both points are worked out again to belong to the
    // same parameter.
    onSegment = a + ab * s;
    onBox = ClampToBox(onSegment, he);
}

// The axes must be orthonormal: then the transpose undoes the rotation, and distances measured
// locally are world distances.
Vector3 ToLocal(const WorldShape& box, const Vector3& p) {
    return glm::transpose(box.axes) * (p - box.center);
}

float SegmentBoxDistance(const WorldShape& box, const Vector3& a, const Vector3& b) {
    if (a == b) {  // a sphere: the point against the box, as the segment's first round gives it
        const Vector3 p = ToLocal(box, a);
        return glm::length(p - ClampToBox(p, box.halfExtents));
    }
    Vector3 p, q;
    SegmentBoxClosest(ToLocal(box, a), ToLocal(box, b), box.halfExtents, p, q);
    return glm::length(p - q);
}

bool BoxBox(const WorldShape& A, const WorldShape& B) {
    // Separating axes: the 3 + 3 face normals and the 9 edge cross products.
    glm::mat3 R, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // glm indexes the column first, so R[j][i] is A's axis i against B's axis j.
            R[j][i] = glm::dot(A.axes[i], B.axes[j]);
            // Parallel edges have a zero cross product, which would leave only rounding noise to
            // compare. The small addition widens the radii so that noise cannot separate the
            // boxes.
            absR[j][i] = std::fabs(R[j][i]) + Epsilon;
        }
    const Vector3 d = B.center - A.center;
    const Vector3 t(glm::dot(d, A.axes[0]), glm::dot(d, A.axes[1]), glm::dot(d, A.axes[2]));
    const Vector3& a = A.halfExtents;
    const Vector3& b = B.halfExtents;
    // A gap on one axis proves the boxes apart. Aligned boxes with half extents of 1 and centres 3
    // apart on x give 3 > 1 + 1; at 2 apart they touch and still count as overlapping.
    for (int i = 0; i < 3; ++i) {
        const float rb = b[0] * absR[0][i] + b[1] * absR[1][i] + b[2] * absR[2][i];
        if (std::fabs(t[i]) > a[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a[0] * absR[j][0] + a[1] * absR[j][1] + a[2] * absR[j][2];
        const float tj = t[0] * R[j][0] + t[1] * R[j][1] + t[2] * R[j][2];
        if (std::fabs(tj) > ra + b[j]) return false;
    }
    // The axis A[i] × B[j] is not normalised, since its length scales both sides of the comparison
    // alike. It is perpendicular to both edges, so the extents a[i] and b[j] drop out.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a[i1] * absR[j][i2] + a[i2] * absR[j][i1];
            const float rb = b[j1] * absR[j2][i] + b[j2] * absR[j1][i];
            const float tl = t[i2] * R[j][i1] - t[i1] * R[j][i2];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    return true;
}

// Solves t² + 2·bq·t + cq = 0, which needs a unit dir. A unit sphere at the origin seen from
// (0,0,-5) along +z gives bq = -5, cq = 24, disc = 1 and t = 4. An origin outside and heading away
// is rejected early; from inside, the negative nearer root becomes 0.
bool SphereRay(const Vector3& c, float r, const Vector3& o, const Vector3& dir, float& t) {
    const Vector3 m = o - c;
    const float bq = glm::dot(m, dir);
    const float cq = glm::dot(m, m) - r * r;
    if (cq > 0 && bq > 0) return false;
    const float disc = bq * bq - cq;
    if (disc < 0) return false;
    t = std::max(-bq - std::sqrt(disc), 0.0f);
    return true;
}

bool RoundedRay(const WorldShape& s, const Vector3& o, const Vector3& dir, float maxDistance,
                RayHitInfo& hit) {
    // This goes first because the tests below look for an entry from outside. An origin inside is
    // a hit at 0 without looking at maxDistance.
    const Vector3 inside = ClosestOnSegment(s.a, s.b, o);
    if (glm::dot(o - inside, o - inside) <= s.radius * s.radius) {
        hit.distance = 0;
        hit.normal = -dir;
        return true;
    }
    // The capsule is the union of two balls and a cylinder, so the ray enters it at the smallest
    // of their entry distances.
    float best = std::numeric_limits<float>::infinity();
    float t;
    if (SphereRay(s.a, s.radius, o, dir, t)) best = std::min(best, t);
    if (SphereRay(s.b, s.radius, o, dir, t)) best = std::min(best, t);
    // The cylinder between the end spheres.
    const Vector3 d = s.b - s.a;
    const Vector3 m = o - s.a;
    const float dd = glm::dot(d, d);
    if (dd > Epsilon) {
        const float md = glm::dot(m, d), nd = glm::dot(dir, d), mn = glm::dot(m, dir);
        // aq is dd times the squared sine of the angle between ray and axis. Near zero the ray
        // runs along the axis and can only enter through an end sphere.
        const float aq = dd - nd * nd;
        const float k = glm::dot(m, m) - s.radius * s.radius;
        const float cq = dd * k - md * md;
        if (aq > Epsilon) {
            const float bq = dd * mn - nd * md;
            const float disc = bq * bq - aq * cq;
            if (disc >= 0) {
                t = (-bq - std::sqrt(disc)) / aq;
                // Position along the axis scaled by dd, so 0..dd spans a to b; beyond that the hit
                // is on the endless cylinder, not the capsule.
                const float along = md + t * nd;
                if (t >= 0 && along >= 0 && along <= dd) best = std::min(best, t);
            }
        }
    }
    if (!(best <= maxDistance)) return false;
    hit.distance = best;
    const Vector3 p = o + dir * best;
    hit.normal = Math::Normalized(p - ClosestOnSegment(s.a, s.b, p));
    return true;
}

bool BoxRay(const WorldShape& s, const Vector3& o, const Vector3& dir, float maxDistance, RayHitInfo& hit) {
    // Rotation keeps the direction's length, so the entry parameter found locally is already the
    // world distance.
    const Vector3 lo = ToLocal(s, o);
    const Vector3 ld = glm::transpose(s.axes) * dir;
    float t;
    int axis;
    float sign;
    if (!SlabHit(lo, ld, maxDistance, s.halfExtents, t, axis, sign)) return false;
    hit.distance = t;
    if (axis < 0) {
        hit.normal = -dir;  // started inside
    } else {
        hit.normal = s.axes[axis] * sign;
    }
    return true;
}

Aabb RoundedBounds(const Vector3& a, const Vector3& b, float r) {
    return {glm::min(a, b) - Vector3(r), glm::max(a, b) + Vector3(r)};
}

}  // namespace

WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.axes = glm::mat3_cast(rotation);
    s.halfExtents = halfExtents;
    const glm::mat3 absAxes(glm::abs(s.axes[0]), glm::abs(s.axes[1]), glm::abs(s.axes[2]));
    // Absolute axes give the farthest reach along each world axis. Half extents (1,1,1) turned 45
    // degrees about z reach 0.707 + 0.707 = 1.414 on x and y, and 1 on z.
    const Vector3 reach = absAxes * halfExtents;
    s.bounds = {center - reach, center + reach};
    return s;
}

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape s;  // Capsule(center, center, radius), without working out what is known
    s.kind = ShapeKind::Rounded;
    s.a = s.b = s.center = center;
    s.radius = radius;
    s.bounds = {center - Vector3(radius), center + Vector3(radius)};
    return s;
}

WorldShape WorldShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Rounded;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = radius;
    s.bounds = RoundedBounds(a, b, radius);
    return s;
}

void ShapeGeometry::ClosestSegmentPoints(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                         const Vector3& q2, Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= Epsilon && e <= Epsilon) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= Epsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= Epsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // denom vanishes for parallel segments, where no single s is best; 0 is taken and t
            // follows from it.
            s = denom > Epsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves its segment it is fixed to that end and s is solved again for it. For
            // (0,0,0)–(4,0,0) and (1,2,0)–(1,5,0), s is 0.25 and t is -0.67, so t becomes 0, s
            // stays 0.25, and the points are (1,0,0) and (1,2,0).
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Shapes that just touch count as overlapping: the comparisons accept equality.
bool ShapeGeometry::Overlap(const WorldShape& s, const WorldShape& t) {
    if (!s.bounds.Overlaps(t.bounds)) return false;
    if (s.kind == ShapeKind::Box && t.kind == ShapeKind::Box) return BoxBox(s, t);
    if (s.kind == ShapeKind::Box) return SegmentBoxDistance(s, t.a, t.b) <= t.radius;
    if (t.kind == ShapeKind::Box) return SegmentBoxDistance(t, s.a, s.b) <= s.radius;
    Vector3 c1, c2;
    ClosestSegmentPoints(s.a, s.b, t.a, t.b, c1, c2);
    const float reach = s.radius + t.radius;
    return glm::dot(c1 - c2, c1 - c2) <= reach * reach;
}

bool ShapeGeometry::Raycast(const WorldShape& s, const Vector3& origin, const Vector3& direction,
                            float maxDistance, RayHitInfo& hit) {
    return s.kind == ShapeKind::Box ? BoxRay(s, origin, direction, maxDistance, hit)
                                    : RoundedRay(s, origin, direction, maxDistance, hit);
}

// Unlike Overlap, rounded shapes that only touch give false, as the depth must be positive. out
// may be written even then, so read it only after true.
bool ShapeGeometry::CapsulePushOut(const WorldShape& capsule, const WorldShape& s, PushOut& out) {
    if (s.kind == ShapeKind::Rounded) {
        Vector3 c1, c2;
        ClosestSegmentPoints(capsule.a, capsule.b, s.a, s.b, c1, c2);
        const Vector3 diff = c1 - c2;
        const float distance = glm::length(diff);
        out.depth = capsule.radius + s.radius - distance;
        // Segments that meet leave no direction to push along, so up is used instead of dividing
        // by zero.
        out.normal = distance > Epsilon ? diff / distance : Vec3::Up;
        return out.depth > 0;
    }
    Vector3 p, q;
    SegmentBoxClosest(ToLocal(s, capsule.a), ToLocal(s, capsule.b), s.halfExtents, p, q);
    const Vector3 diff = p - q;
    const float distance = glm::length(diff);
    if (distance > Epsilon) {
        out.depth = capsule.radius - distance;
        // diff is in the box's frame; the axes turn it back to the world.
        out.normal = s.axes * (diff / distance);
        return out.depth > 0;
    }
    // The segment itself is inside: leave through the nearest face.
    int axis = 0;
    // p is where the segment first meets the box, or capsule.a when that lies inside. With half
    // extents (1,2,1) and p = (0.8,0,0) the faces are 0.2, 2 and 1 away, so the push goes along +x
    // by radius + 0.2.
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float toFace = s.halfExtents[i] - std::fabs(p[i]);
        if (toFace < nearest) {
            nearest = toFace;
            axis = i;
        }
    }
    out.normal = s.axes[axis] * (p[axis] < 0 ? -1.0f : 1.0f);
    out.depth = capsule.radius + nearest;
    return true;
}

}  // namespace seaside
