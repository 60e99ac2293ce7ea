// A builder that keeps the ground between builds makes the same meshes as a build from scratch, and
// rasterises the ground again only when the walkable triangles or the settings change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_mesh_path_query.h"

namespace seaside {
namespace {

// A 20 × 20 plane (two triangles) and, when raised, a 2 × 2 platform 0.3 above it at x = 7.
NavMeshSources Ground(bool platform = false) {
    NavMeshSources sources;
    sources.AddTriangle({-10, 0, -10}, {10, 0, 10}, {10, 0, -10});
    sources.AddTriangle({-10, 0, -10}, {-10, 0, 10}, {10, 0, 10});
    if (platform) {
        sources.AddTriangle({6, 0.3f, -1}, {8, 0.3f, 1}, {8, 0.3f, -1});
        sources.AddTriangle({6, 0.3f, -1}, {6, 0.3f, 1}, {8, 0.3f, 1});
    }
    return sources;
}

// An axis-aligned box standing on the plane, centred at (x, z).
void AddBox(NavMeshSources& sources, float x, float z, float halfX, float halfZ) {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = {x + (i & 1 ? halfX : -halfX), i & 2 ? 1.5f : 0.0f, z + (i & 4 ? halfZ : -halfZ)};
    sources.AddObstacle(corners);
}

void AddArea(NavMeshSources& sources, unsigned char id, float x0, float z0, float x1, float z1) {
    NavMeshSources::Area area;
    area.volume.footprint = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
    area.volume.minY = -1;
    area.volume.maxY = 2;
    area.id = id;
    sources.areas.push_back(area);
}

// The corners of paths between the points of a coarse grid, over one mesh: two meshes that give the
// same corners everywhere are, for every query, the same mesh.
std::vector<Vector3> PathsOver(NavMeshPtr mesh, std::uint64_t excluded = 0) {
    NavMeshPathQuery query;
    EXPECT_TRUE(query.Reset(std::move(mesh)));
    query.ExcludeAreas(excluded);
    std::vector<Vector3> all, corners;
    for (float x0 = -8; x0 <= 8; x0 += 4)
        for (float z0 = -8; z0 <= 8; z0 += 8)
            for (float x1 = -8; x1 <= 8; x1 += 8)
                for (float z1 = -8; z1 <= 8; z1 += 4) {
                    if (!query.FindPath({x0, 0, z0}, {x1, 0, z1}, corners)) corners.clear();
                    all.push_back({static_cast<float>(corners.size()), -1, -1});
                    all.insert(all.end(), corners.begin(), corners.end());
                }
    return all;
}

std::vector<Vector3> PathsFromScratch(const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                                      std::uint64_t excluded = 0) {
    std::string error;
    NavMeshPtr mesh = BuildNavMesh(sources, settings, error);
    EXPECT_TRUE(mesh) << error;
    return PathsOver(std::move(mesh), excluded);
}

TEST(NavMeshBuilder, MeshesOverAKeptGroundMatchBuildsFromScratch) {
    const NavMeshBuildSettings settings;
    NavMeshSources oneBox = Ground(), twoBoxes = Ground(), areaAndBox = Ground();
    AddBox(oneBox, 0, 0, 1, 6);
    AddBox(twoBoxes, 0, 0, 1, 6);
    AddBox(twoBoxes, -5, 4, 2, 1);
    AddBox(areaAndBox, -5, 4, 2, 1);
    AddArea(areaAndBox, 2, -1, -10, 1, 6);
    NavMeshBuilder builder;
    std::string error;
    // Each build marks its own obstacles and areas on the kept ground: nothing of one is left in the next.
    for (const NavMeshSources* sources : {&oneBox, &twoBoxes, &areaAndBox, &oneBox}) {
        NavMeshPtr mesh = builder.Build(*sources, settings, error);
        ASSERT_TRUE(mesh) << error;
        EXPECT_EQ(PathsOver(std::move(mesh), 1u << 2), PathsFromScratch(*sources, settings, 1u << 2));
    }
    EXPECT_EQ(builder.GroundBuilds(), 1);
}

struct GroundChange {
    const char* name;
    bool platform;
    NavMeshBuildSettings settings;
};

class NavMeshBuilderGround : public ::testing::TestWithParam<GroundChange> {};

TEST_P(NavMeshBuilderGround, NewTrianglesOrSettingsRasteriseAgain) {
    NavMeshBuilder builder;
    std::string error;
    NavMeshSources first = Ground();
    AddBox(first, 0, 0, 1, 6);
    ASSERT_TRUE(builder.Build(first, NavMeshBuildSettings{}, error)) << error;

    NavMeshSources second = Ground(GetParam().platform);
    AddBox(second, 0, 0, 1, 6);
    NavMeshPtr mesh = builder.Build(second, GetParam().settings, error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(builder.GroundBuilds(), 2);
    EXPECT_EQ(PathsOver(std::move(mesh)), PathsFromScratch(second, GetParam().settings));
}

NavMeshBuildSettings WiderAgent() {
    NavMeshBuildSettings s;
    s.agentRadius = 0.8f;
    return s;
}

INSTANTIATE_TEST_SUITE_P(Changes, NavMeshBuilderGround,
                         ::testing::Values(GroundChange{"Platform", true, {}},
                                           GroundChange{"Radius", false, WiderAgent()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshBuilder, AFailedBuildLeavesTheBuilderUsable) {
    NavMeshBuilder builder;
    std::string error;
    EXPECT_FALSE(builder.Build(NavMeshSources{}, NavMeshBuildSettings{}, error));
    EXPECT_EQ(error, "nothing walkable");
    NavMeshBuildSettings badCells;
    badCells.cellSize = 0;
    EXPECT_FALSE(builder.Build(Ground(), badCells, error));
    EXPECT_NE(error.find("cell size"), std::string::npos) << error;
    NavMeshPtr mesh = builder.Build(Ground(), NavMeshBuildSettings{}, error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(PathsOver(std::move(mesh)), PathsFromScratch(Ground(), NavMeshBuildSettings{}));
}

}  // namespace
}  // namespace seaside
