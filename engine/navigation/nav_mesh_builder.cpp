/*
 * Turns walkable triangles, obstacles and area volumes into a one-tile Detour mesh in two stages.
 * The ground stage rasterises and filters the triangles into a compact height field; the finishing
 * stage cuts obstacles, shrinks by the agent radius, paints areas, then forms regions, contours
 * and polygons. BuildNavMesh runs both once, while NavMeshBuilder keeps the ground and finishes a
 * copy of it, because finishing writes into the field it is given. A failed step returns null with
 * its reason in error.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace seaside {
namespace {

constexpr unsigned short WalkableFlag = 1;
// Detour takes at most DT_VERTS_PER_POLYGON, 6, vertices in a polygon, so a larger value makes
// dtCreateNavMeshData fail.
constexpr int MaxVerticesPerPolygon = 6;

// Owners of the intermediate Recast results.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// World lengths become cell counts, rounded against the agent: height and radius go up, climb goes
// down. With the defaults the radius is 0.5 / 0.2 = 2.5, so 3 cells and the mesh keeps 0.6 away; a
// climb of 0.45 over cells 0.1 high would give 4, or 0.4.
rcConfig MakeConfig(const NavMeshSources& sources, const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = MaxVerticesPerPolygon;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch * 1.0f;
    rcCalcBounds(sources.vertices.data(), static_cast<int>(sources.vertices.size() / 3), cfg.bmin, cfg.bmax);
    // Room above the highest ground for the agent's height, so the top is never clipped.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Shared by cut-outs and painted areas, which differ in the area id alone. With minY 1 and a climb
// of 4 cells of 0.1, bottom is 0.6, so ground at 0.7 is covered and ground at 0.5 is not.
void MarkVolume(rcContext& ctx, const NavMeshSources::Obstacle& o, const rcConfig& cfg, unsigned char area,
                std::vector<float>& verts, rcCompactHeightfield& chf) {
    verts.clear();
    for (const Vector2& p : o.footprint) verts.insert(verts.end(), {p.x, o.minY, p.y});
    // Ground just below the bottom counts as covered: the box stands on it.
    const float bottom = o.minY - static_cast<float>(cfg.walkableClimb) * cfg.ch;
    rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(o.footprint.size()), bottom, o.maxY, area, chf);
}

void MarkObstacles(rcContext& ctx, const NavMeshSources& sources, const rcConfig& cfg,
                   rcCompactHeightfield& chf) {
    std::vector<float> verts;
    for (const NavMeshSources::Obstacle& o : sources.obstacles) MarkVolume(ctx, o, cfg, RC_NULL_AREA, verts, chf);
}

// Null (cut-out or eroded) ground stays null: Recast marks only walkable spans.
void MarkAreas(rcContext& ctx, const NavMeshSources& sources, const rcConfig& cfg, rcCompactHeightfield& chf) {
    std::vector<float> verts;
    // An id of 0 is RC_NULL_AREA and would cut a hole, hence the lower clamp of 1. Where volumes
    // overlap, the later one in the list overwrites the earlier.
    for (const NavMeshSources::Area& a : sources.areas)
        MarkVolume(ctx, a.volume, cfg, std::clamp<unsigned char>(a.id, 1, NavMeshSources::MaxAreaId), verts, chf);
}

using CompactPtr = std::unique_ptr<rcCompactHeightfield, CompactFree>;

// Runs before MakeConfig, which divides by the cell sizes. The comparisons are negated so that a
// NaN, which fails each of them, is rejected as well.
bool ValidInput(const NavMeshSources& sources, const NavMeshBuildSettings& settings, std::string& error) {
    if (sources.Empty()) {
        error = "nothing walkable";
        return false;
    }
    if (!(settings.cellSize > 0) || !(settings.cellHeight > 0) || !(settings.agentRadius >= 0) ||
        !(settings.agentHeight > 0) || !(settings.agentMaxClimb >= 0)) {
        error =
            "the cell size, cell height and agent height must be positive, the radius and climb not negative";
        return false;
    }
    return true;
}

// The walkable triangles rasterised, filtered and made compact: everything of a build that depends
// on the ground and the settings alone.
CompactPtr BuildGround(rcContext& ctx, const NavMeshSources& sources, const rcConfig& cfg, std::string& error) {
    const int nverts = static_cast<int>(sources.vertices.size() / 3);
    const int ntris = static_cast<int>(sources.triangles.size() / 3);
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "the height field could not be made";
        return nullptr;
    }
    // Triangles steeper than the slope limit keep the null area but are rasterised all the same,
    // so they still stand as solid, unwalkable spans.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, sources.vertices.data(), nverts,
                            sources.triangles.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, sources.vertices.data(), nverts, sources.triangles.data(), areas.data(),
                              ntris, *solid, cfg.walkableClimb)) {
        error = "the walkable triangles could not be rasterised";
        return nullptr;
    }
    // Has to come first: it makes low spans within a climb of walkable ground walkable again,
    // while the two after it only take walkability away, at ledges and where headroom is short.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "the compact height field could not be made";
        return nullptr;
    }
    return chf;
}

template <class T>
T* CopyArray(const T* from, int count) {
    if (!from || count <= 0) return nullptr;
    // Uses Recast's allocator because rcFreeCompactHeightfield releases the arrays with rcFree.
    auto* to = static_cast<T*>(rcAlloc(sizeof(T) * static_cast<std::size_t>(count), RC_ALLOC_PERM));
    if (to) std::copy(from, from + count, to);
    return to;
}

// A copy of a ground as BuildGround left it (no distances or regions yet), or null when out of memory.
CompactPtr CopyGround(const rcCompactHeightfield& from) {
    CompactPtr to(rcAllocCompactHeightfield());
    if (!to) return nullptr;
    to->width = from.width;
    to->height = from.height;
    to->spanCount = from.spanCount;
    to->walkableHeight = from.walkableHeight;
    to->walkableClimb = from.walkableClimb;
    to->borderSize = from.borderSize;
    to->maxDistance = from.maxDistance;
    to->maxRegions = from.maxRegions;
    rcVcopy(to->bmin, from.bmin);
    rcVcopy(to->bmax, from.bmax);
    to->cs = from.cs;
    to->ch = from.ch;
    to->cells = CopyArray(from.cells, from.width * from.height);
    to->spans = CopyArray(from.spans, from.spanCount);
    to->dist = CopyArray(from.dist, from.spanCount);
    to->areas = CopyArray(from.areas, from.spanCount);
    // CopyArray gives null both for an absent array and for a failed allocation, so null is
    // accepted only where the source had nothing to copy. An incomplete copy is freed with its
    // owner.
    const bool complete = (to->cells || from.width * from.height == 0) && (to->spans || from.spanCount == 0) &&
                          (to->dist || !from.dist) && (to->areas || from.spanCount == 0);
    return complete ? std::move(to) : nullptr;
}

// The rest of a build, over a ground of its own (obstacles and areas are marked into it).
NavMeshPtr FinishMesh(rcContext& ctx, const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                      const rcConfig& cfg, rcCompactHeightfield* chf, std::string& error) {
    // Null here means CopyGround ran out of memory; BuildNavMesh has already turned away a failed
    // ground.
    if (!chf) {
        error = "the compact height field could not be made";
        return nullptr;
    }
    MarkObstacles(ctx, sources, cfg, *chf);
    // Erosion measures from null ground, so obstacles must be cut before it for the agent to keep
    // its radius from them too. Areas are painted afterwards and are not widened by it.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        error = "the walkable regions could not be found";
        return nullptr;
    }
    MarkAreas(ctx, sources, cfg, *chf);
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "the walkable regions could not be found";
        return nullptr;
    }

    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, PolyMeshFree> polys(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!contours || !polys || !detail ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "the polygons could not be made";
        return nullptr;
    }
    // Reached with valid input too: at the default settings a strip 1 unit wide is five cells, and
    // losing three from each side leaves nothing.
    if (polys->npolys == 0) {
        error = "nothing walkable is left once the agent's radius and height are taken into account";
        return nullptr;
    }
    // Detour's query filter passes a polygon only if it shares a flag with the include mask, so
    // one left at 0 could never be walked.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] != RC_NULL_AREA ? WalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour wants these in world units, so they come from settings; the values in cfg are cell
    // counts, such as 3 for a radius of 0.5.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the navigation data could not be made (too many vertices for one tile?)";
        return nullptr;
    }
    NavMeshPtr mesh(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands data to the mesh once init succeeds; until then it belongs to this
    // function, so the failure branch frees it.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "the navigation mesh could not be initialised";
        return nullptr;
    }
    return mesh;
}


}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshPtr BuildNavMesh(const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                        std::string& error) {
    if (!ValidInput(sources, settings, error)) return nullptr;
    rcContext ctx(false);
    const rcConfig cfg = MakeConfig(sources, settings);
    CompactPtr chf = BuildGround(ctx, sources, cfg, error);
    if (!chf) return nullptr;
    return FinishMesh(ctx, sources, settings, cfg, chf.get(), error);
}

// The kept field with the inputs it was made from. Matches compares them by value and in order, so
// the same triangles listed differently count as new ground; obstacles and areas are left out
// because they are marked into the copy alone.
struct NavMeshBuilder::Ground {
    std::vector<float> vertices;
    std::vector<int> triangles;
    NavMeshBuildSettings settings;
    rcConfig cfg{};
    CompactPtr field;

    bool Matches(const NavMeshSources& sources, const NavMeshBuildSettings& s) const {
        return settings == s && vertices == sources.vertices && triangles == sources.triangles;
    }
};

NavMeshBuilder::NavMeshBuilder() = default;
NavMeshBuilder::~NavMeshBuilder() = default;

NavMeshPtr NavMeshBuilder::Build(const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                                 std::string& error) {
    if (!ValidInput(sources, settings, error)) return nullptr;
    rcContext ctx(false);
    if (!_ground || !_ground->Matches(sources, settings)) {
        // Counts the attempt, so a ground that fails is counted too. The new one is stored only
        // when whole, and a failure drops the old one, so the next valid call rasterises again.
        ++_groundBuilds;
        auto ground = std::make_unique<Ground>();
        ground->cfg = MakeConfig(sources, settings);
        ground->field = BuildGround(ctx, sources, ground->cfg, error);
        if (!ground->field) {
            _ground.reset();
            return nullptr;
        }
        ground->vertices = sources.vertices;
        ground->triangles = sources.triangles;
        ground->settings = settings;
        _ground = std::move(ground);
    }
    // FinishMesh writes obstacles, erosion and regions into its field; on the kept one they would
    // pile up from build to build.
    CompactPtr chf = CopyGround(*_ground->field);
    return FinishMesh(ctx, sources, settings, _ground->cfg, chf.get(), error);
}

}  // namespace seaside
