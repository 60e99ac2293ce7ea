/*
 * Answers path questions on a mesh it owns, giving the corner points of a route. Reset takes the
 * mesh and builds a query over it; ExcludeAreas then writes a flag into the polygons, which
 * FindPath's filter refuses. Reset clears the exclusion mask, so exclusions have to be set again
 * after each one. FindStraightPath does the search for whatever query and filter it is given.
 */
#include "engine/navigation/nav_mesh_path_query.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace seaside {
namespace {

constexpr int MaxPolys = 256;
constexpr int MaxCorners = 64;
constexpr int MaxQueryNodes = 2048;
constexpr unsigned short ExcludedFlag = 0x8000;  // beside the builder's walkable flag

}  // namespace

void NavMeshPathQuery::QueryFree::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMeshPathQuery::NavMeshPathQuery() = default;
NavMeshPathQuery::~NavMeshPathQuery() = default;

bool NavMeshPathQuery::Reset(NavMeshPtr mesh) {
    Clear();
    if (!mesh) return false;
    _mesh = std::move(mesh);
    _query.reset(dtAllocNavMeshQuery());
    if (!_query || dtStatusFailed(_query->init(_mesh.get(), MaxQueryNodes))) {
        Clear();
        return false;
    }
    return true;
}

void NavMeshPathQuery::Clear() {
    // The query points into the mesh, so it goes first.
    _query.reset();
    _mesh.reset();
    _excluded = 0;
}

void NavMeshPathQuery::ExcludeAreas(std::uint64_t areaMask) {
    _excluded = areaMask;
    if (!_mesh) return;
    const dtNavMesh& mesh = *_mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            const bool excluded = (areaMask >> poly.getArea()) & 1u;
            // Changes only the excluded bit, so lifting an exclusion brings back the builder's
            // flags. With areaMask 4, a polygon of area 2 goes from 0x0001 to 0x8001, and back
            // once the mask is 0.
            const auto flags = static_cast<unsigned short>(excluded ? poly.flags | ExcludedFlag : poly.flags & ~ExcludedFlag);
            _mesh->setPolyFlags(base | static_cast<dtPolyRef>(i), flags);
        }
    }
}

bool FindStraightPath(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vector3& from,
                      const Vector3& to, std::vector<Vector3>& corners) {
    corners.clear();
    const float extents[3] = {4.0f, 4.0f, 4.0f};
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startPos[3], endPos[3];
    // A search that finds no polygon within 4 units along each axis still succeeds, with a
    // reference of 0, so both are tested.
    if (dtStatusFailed(query.findNearestPoly(start, extents, &filter, &startRef, startPos)) || !startRef) return false;
    if (dtStatusFailed(query.findNearestPoly(end, extents, &filter, &endRef, endPos)) || !endRef) return false;
    dtPolyRef polys[MaxPolys];
    int polyCount = 0;
    // A cut-off destination, or a route beyond 256 polygons, still counts as success and yields a
    // partial path.
    if (dtStatusFailed(query.findPath(startRef, endRef, startPos, endPos, &filter, polys, &polyCount, MaxPolys)) ||
        polyCount == 0)
        return false;
    // A partial path ends at the nearest reachable point of its last polygon.
    if (polys[polyCount - 1] != endRef) query.closestPointOnPoly(polys[polyCount - 1], end, endPos, nullptr);
    float points[MaxCorners * 3];
    unsigned char flags[MaxCorners];
    dtPolyRef refs[MaxCorners];
    int count = 0;
    // Past 64 corners the call still succeeds and the list stops short of the end.
    if (dtStatusFailed(query.findStraightPath(startPos, endPos, polys, polyCount, points, flags, refs, &count, MaxCorners)))
        return false;
    for (int i = 0; i < count; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    return !corners.empty();
}

bool NavMeshPathQuery::FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
    corners.clear();
    if (!_query) return false;
    dtQueryFilter filter;
    filter.setExcludeFlags(ExcludedFlag);
    return FindStraightPath(*_query, filter, from, to, corners);
}

}  // namespace seaside
