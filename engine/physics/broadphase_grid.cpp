#include "engine/physics/broadphase_grid.h"

namespace seaside {

BroadphaseGrid::CellRange BroadphaseGrid::RangeOf(const Aabb& box) const {
    return {CellOf(box.min.x), CellOf(box.min.y), CellOf(box.min.z),
            CellOf(box.max.x), CellOf(box.max.y), CellOf(box.max.z)};
}

void BroadphaseGrid::Build(const std::vector<std::uint32_t>& ids, const std::vector<Aabb>& bounds) {
    _large.clear();
    _ranges.resize(ids.size());
    std::fill(_bucketStart.begin(), _bucketStart.end(), 0u);
    // Count entries per bucket, then place them (a counting sort, no per-cell storage).
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CellRange r = RangeOf(bounds[i]);
        _ranges[i] = r;
        const long long cells = static_cast<long long>(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) * (r.z1 - r.z0 + 1);
        if (cells > MaxCellsPerEntry) {
            _large.push_back(ids[i]);
            _ranges[i].x1 = r.x0 - 1;  // marks "not in the cells"
            continue;
        }
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y)
                for (int z = r.z0; z <= r.z1; ++z) ++_bucketStart[Bucket(x, y, z) + 1];
    }
    for (std::uint32_t b = 0; b < BucketCount; ++b) _bucketStart[b + 1] += _bucketStart[b];
    _items.resize(_bucketStart[BucketCount]);
    std::copy(_bucketStart.begin(), _bucketStart.end() - 1, _cursor.begin());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CellRange& r = _ranges[i];
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y)
                for (int z = r.z0; z <= r.z1; ++z) _items[_cursor[Bucket(x, y, z)]++] = ids[i];
    }
}

}  // namespace seaside
