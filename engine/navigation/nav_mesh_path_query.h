#pragma once
// NavMeshPathQuery: straight paths (corners) over a navigation mesh it owns, with a filter on the
// mesh's marked areas (NavMeshSources::areas): polygons of an excluded area are never walked
// through nor started from. Changing the filter is a flag per polygon, no rebuild.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/nav_mesh_builder.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace seaside {

// The corners of a straight path from `from` to `to` over `query`'s mesh under `filter`, written into
// `corners` (its storage is reused); a partial path ends at the reachable point nearest `to`. False
// when either end is off the mesh or there is no path.
bool FindStraightPath(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vector3& from,
                      const Vector3& to, std::vector<Vector3>& corners);

class NavMeshPathQuery {
public:
    NavMeshPathQuery();
    ~NavMeshPathQuery();
    NavMeshPathQuery(const NavMeshPathQuery&) = delete;
    NavMeshPathQuery& operator=(const NavMeshPathQuery&) = delete;

    // Queries over `mesh` from now on, with no area excluded. False (and no mesh) when mesh is null
    // or the query cannot be made.
    bool Reset(NavMeshPtr mesh);
    void Clear();
    bool HasMesh() const { return static_cast<bool>(_query); }

    // Bit n set: the polygons of area id n are left out of the queries that follow.
    void ExcludeAreas(std::uint64_t areaMask);
    std::uint64_t ExcludedAreas() const { return _excluded; }

    // The corners of a path from `from` to `to` (the last is the reachable point nearest `to`),
    // written into `corners` (its storage is reused). False when there is no mesh or no path.
    bool FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;

private:
    struct QueryFree {
        void operator()(dtNavMeshQuery* query) const;
    };
    NavMeshPtr _mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> _query;
    std::uint64_t _excluded = 0;
};

}  // namespace seaside
