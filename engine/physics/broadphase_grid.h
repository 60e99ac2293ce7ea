#pragma once
// BroadphaseGrid: a uniform grid of cubic cells hashed into a fixed table of buckets, rebuilt from
// the colliders' bounds at every sync. Queries visit the entries of the buckets a box or a ray
// crosses; callers filter by bounds and narrow phase (a bucket may hold entries of other cells that
// share its hash). Entries that would cover too many cells go to an "everywhere" list instead.
// Storage is reused between builds: a build allocates only when the world grows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/shape_geometry.h"

namespace seaside {

class BroadphaseGrid {
public:
    static constexpr std::uint32_t BucketCount = 4096;  // a power of two
    static constexpr int MaxCellsPerEntry = 64;

    void SetCellSize(float size) {
        _cellSize = size > 0 ? size : 1.0f;
        _inverseCellSize = 1.0f / _cellSize;
    }
    float CellSize() const { return _cellSize; }

    // Rebuilds the grid from (entry id, bounds) pairs.
    void Build(const std::vector<std::uint32_t>& ids, const std::vector<Aabb>& bounds);

    // Calls visit(id) for every entry in the buckets the box covers, and for every large entry.
    template <class F>
    void QueryBox(const Aabb& box, F&& visit) const;

    // Walks the cells along origin + direction × t, 0 ≤ t ≤ maxDistance, nearest first. Calls
    // visit(id) for each entry of each cell crossed and the large entries first; visit returns the
    // distance within which a hit is already known, so the walk stops at cells beyond it.
    template <class F>
    void QueryRay(const Vector3& origin, const Vector3& direction, float maxDistance, F&& visit) const;

    const std::vector<std::uint32_t>& LargeEntries() const { return _large; }

private:
    struct CellRange {
        int x0, y0, z0, x1, y1, z1;
    };
    CellRange RangeOf(const Aabb& box) const {
        return {CellOf(box.min.x), CellOf(box.min.y), CellOf(box.min.z),
                CellOf(box.max.x), CellOf(box.max.y), CellOf(box.max.z)};
    }
    int CellOf(float v) const {
        // Far-away or broken values share the outermost cells instead of overflowing.
        float c = v * _inverseCellSize;
        c = c < -1e6f ? -1e6f : (c > 1e6f ? 1e6f : c);
        if (c != c) c = 0;  // NaN
        const int truncated = static_cast<int>(c);
        return truncated - (static_cast<float>(truncated) > c ? 1 : 0);  // floor
    }
    static std::uint32_t Bucket(int x, int y, int z) {
        const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                                static_cast<std::uint32_t>(y) * 19349663u ^
                                static_cast<std::uint32_t>(z) * 83492791u;
        return h & (BucketCount - 1);
    }
    // Narrows [start, end] along the ray to where it crosses the bounds of the entries in cells.
    bool ClipToExtent(const Vector3& origin, const Vector3& direction, float& start, float& end) const;
    template <class F>
    void VisitBucket(std::uint32_t bucket, F& visit) const {
        for (std::uint32_t i = _bucketStart[bucket]; i < _bucketStart[bucket + 1]; ++i) visit(_items[i]);
    }

    float _cellSize = 4.0f;
    float _inverseCellSize = 0.25f;
    std::vector<std::uint32_t> _bucketStart = std::vector<std::uint32_t>(BucketCount + 1, 0);
    std::vector<std::uint32_t> _cursor = std::vector<std::uint32_t>(BucketCount, 0);
    std::vector<std::uint32_t> _items;
    std::vector<std::uint32_t> _large;
    std::vector<CellRange> _ranges;  // per build input, scratch
    Aabb _extent;                    // the bounds of every entry in cells
    bool _empty = true;
};

template <class F>
void BroadphaseGrid::QueryBox(const Aabb& box, F&& visit) const {
    for (std::uint32_t id : _large) visit(id);
    const CellRange r = RangeOf(box);
    const long long cells = static_cast<long long>(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) * (r.z1 - r.z0 + 1);
    if (cells > static_cast<long long>(BucketCount)) {  // a huge query: every bucket once
        for (std::uint32_t b = 0; b < BucketCount; ++b) VisitBucket(b, visit);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int z = r.z0; z <= r.z1; ++z) VisitBucket(Bucket(x, y, z), visit);
}

template <class F>
void BroadphaseGrid::QueryRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                              F&& visit) const {
    float reach = maxDistance;
    for (std::uint32_t id : _large) reach = std::min(reach, visit(id));
    // Only the stretch of the ray inside the populated region has cells worth walking.
    float start = 0, end = reach;
    if (!ClipToExtent(origin, direction, start, end)) return;
    const Vector3 from = origin + direction * start;
    // Cell walk (one cell at a time along the axis whose next boundary is nearest); distances are
    // measured from origin.
    int cell[3] = {CellOf(from.x), CellOf(from.y), CellOf(from.z)};
    int step[3];
    float next[3], delta[3];
    for (int i = 0; i < 3; ++i) {
        const float d = direction[i];
        if (d > 1e-9f) {
            step[i] = 1;
            next[i] = start + ((static_cast<float>(cell[i]) + 1) * _cellSize - from[i]) / d;
            delta[i] = _cellSize / d;
        } else if (d < -1e-9f) {
            step[i] = -1;
            next[i] = start + (static_cast<float>(cell[i]) * _cellSize - from[i]) / d;
            delta[i] = -_cellSize / d;
        } else {
            step[i] = 0;
            next[i] = delta[i] = 1e30f;
        }
    }
    float entered = start;
    // A ray never needs more cells than its length allows; the cap guards against rounding.
    const int maxCells = static_cast<int>((end - start) / _cellSize) * 3 + 8;
    for (int walked = 0; walked < maxCells && entered <= reach; ++walked) {
        auto inCell = [&](std::uint32_t id) { reach = std::min(reach, visit(id)); };
        VisitBucket(Bucket(cell[0], cell[1], cell[2]), inCell);
        const int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
        entered = next[axis];
        if (entered > end) break;
        cell[axis] += step[axis];
        next[axis] += delta[axis];
    }
}

}  // namespace seaside
