/*
 * Files entry ids into hash buckets and shortens rays to the region those entries occupy. Build
 * counts ids per bucket, turns the counts into start offsets, then writes the ids into one flat
 * array. It also sets _extent and _empty, which ClipToExtent uses to reject a ray before QueryRay
 * walks any cells.
 */
#include "engine/physics/broadphase_grid.h"

#include <algorithm>
#include <cmath>

namespace seaside {

bool BroadphaseGrid::ClipToExtent(const Vector3& origin, const Vector3& direction, float& start,
                                  float& end) const {
    if (_empty) return false;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes never crosses them, so it is either between them
        // for its whole length or misses; dividing by its direction would be meaningless.
        if (std::fabs(direction[i]) < 1e-9f) {
            if (origin[i] < _extent.min[i] || origin[i] > _extent.max[i]) return false;
            continue;
        }
        float t0 = (_extent.min[i] - origin[i]) / direction[i];
        float t1 = (_extent.max[i] - origin[i]) / direction[i];
        if (t0 > t1) std::swap(t0, t1);
        start = std::max(start, t0);
        end = std::min(end, t1);
        if (start > end) return false;
    }
    return true;
}

void BroadphaseGrid::Build(const std::vector<std::uint32_t>& ids, const std::vector<Aabb>& bounds) {
    _large.clear();
    _empty = true;
    _ranges.resize(ids.size());
    std::fill(_bucketStart.begin(), _bucketStart.end(), 0u);
    // Count entries per bucket, then place them (a counting sort, no per-cell storage).
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CellRange r = RangeOf(bounds[i]);
        _ranges[i] = r;
        const long long cells =
            static_cast<long long>(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) * (r.z1 - r.z0 + 1);
        if (cells > MaxCellsPerEntry) {
            _large.push_back(ids[i]);
            _ranges[i].x1 = r.x0 - 1;  // marks "not in the cells"
            continue;
        }
        _extent = _empty ? bounds[i]
                         : Aabb{glm::min(_extent.min, bounds[i].min), glm::max(_extent.max, bounds[i].max)};
        _empty = false;
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y)
                for (int z = r.z0; z <= r.z1; ++z) ++_bucketStart[Bucket(x, y, z) + 1];
    }
    // Counts were stored one slot up, so the running sum gives each bucket's start: counts 2, 0, 3
    // become 0, 2, 2, 5.
    for (std::uint32_t b = 0; b < BucketCount; ++b) _bucketStart[b + 1] += _bucketStart[b];
    _items.resize(_bucketStart[BucketCount]);
    // The second pass advances _cursor, because queries still need _bucketStart intact.
    std::copy(_bucketStart.begin(), _bucketStart.end() - 1, _cursor.begin());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CellRange& r = _ranges[i];
        // An id whose cells share a bucket is stored once per cell, so visitors can see it
        // repeatedly.
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y)
                for (int z = r.z0; z <= r.z1; ++z) _items[_cursor[Bucket(x, y, z)]++] = ids[i];
    }
}

}  // namespace seaside
