// Paths over a mesh with marked areas: a filter leaves excluded areas out without a rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_mesh_path_query.h"

namespace seaside {
namespace {

// A 20 × 20 plane with a wall-like area across it (x from -1 to 1, z from -10 to 6): only the
// gap at z > 6 leads round it.
NavMeshPtr PlaneWithStrip(unsigned char stripId) {
    NavMeshSources sources;
    const Vector3 a{-10, 0, -10}, b{10, 0, -10}, c{10, 0, 10}, d{-10, 0, 10};
    // Both triangles share the diagonal from a to c and are wound so that their normals point up:
    // for a, c, b the y part of the cross product is 20 * 20 - 20 * 0 = 400.
    sources.AddTriangle(a, c, b);
    sources.AddTriangle(a, d, c);
    NavMeshSources::Area strip;
    // The strip begins at the plane's own edge, z = -10, so there is no way round on that side.
    // Its height range of -1 to 2 encloses the ground at y = 0.
    strip.volume.footprint = {{-1, -10}, {1, -10}, {1, 6}, {-1, 6}};
    strip.volume.minY = -1;
    strip.volume.maxY = 2;
    strip.id = stripId;
    sources.areas.push_back(strip);
    std::string error;
    NavMeshPtr mesh = BuildNavMesh(sources, NavMeshBuildSettings{}, error);
    // ASSERT_TRUE needs a void function, so a failed build is only recorded here and the null mesh
    // goes on to the caller, whose check of Reset stops the test.
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

// Tells a detour from a straight crossing: a path along z = 0 gives about 0, one round the strip's
// end about 6 or more. An empty list gives -1e9.
float HighestZ(const std::vector<Vector3>& corners) {
    float z = -1e9f;
    for (const Vector3& c : corners) z = std::max(z, c.z);
    return z;
}

struct FilterCase {
    const char* name;
    // Bit n stands for area id n, so the strip with id 3 is left out by 1 << 3 = 8.
    std::uint64_t excluded;
    bool detours;  // goes round the strip through the gap
};

class PathQueryFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(PathQueryFilter, ExcludedAreaIsWalkedRoundOthersAreCrossed) {
    NavMeshPathQuery query;
    ASSERT_TRUE(query.Reset(PlaneWithStrip(3)));
    query.ExcludeAreas(GetParam().excluded);
    std::vector<Vector3> corners;
    ASSERT_TRUE(query.FindPath({-5, 0, 0}, {5, 0, 0}, corners));
    EXPECT_NEAR(corners.back().x, 5.0f, 0.1f);
    EXPECT_NEAR(corners.back().z, 0.0f, 0.1f);
    if (GetParam().detours)
        EXPECT_GT(HighestZ(corners), 5.9f) << "round the end of the strip";
    else
        EXPECT_EQ(corners.size(), 2u) << "a straight line";
}

INSTANTIATE_TEST_SUITE_P(Masks, PathQueryFilter,
                         ::testing::Values(FilterCase{"none", 0, false}, FilterCase{"theStrip", 1u << 3, true},
                                           FilterCase{"anotherArea", 1u << 2, false},
                                           FilterCase{"theStripAndOthers", (1u << 3) | (1u << 5), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PathQuery, FilterChangesBackAndForthWithoutARebuildAndAStartInsideIsLeftForTheEdge) {
    NavMeshPathQuery query;
    ASSERT_TRUE(query.Reset(PlaneWithStrip(1)));
    std::vector<Vector3> corners;
    query.ExcludeAreas(1u << 1);
    // The start lies in the middle of the strip, 1 from either long side but 6 from its end, so
    // the path may begin on either side, hence the absolute x.
    ASSERT_TRUE(query.FindPath({0, 0, 0}, {5, 0, 0}, corners));
    EXPECT_GE(std::abs(corners.front().x), 1.0f) << "the path starts on the nearest ground outside the area";
    // Clearing the mask on the same query must open the strip again, and setting it once more
    // below must close it.
    query.ExcludeAreas(0);
    ASSERT_TRUE(query.FindPath({-5, 0, 0}, {5, 0, 0}, corners));
    EXPECT_EQ(corners.size(), 2u);
    query.ExcludeAreas(1u << 1);
    ASSERT_TRUE(query.FindPath({-5, 0, 0}, {5, 0, 0}, corners));
    EXPECT_GT(HighestZ(corners), 5.9f) << "round the end of the strip";
}

TEST(PathQuery, NoMeshAnswersNoPath) {
    NavMeshPathQuery query;
    // Filled beforehand, so the last check proves that a failed FindPath empties the caller's
    // list.
    std::vector<Vector3> corners{{1, 2, 3}};
    EXPECT_FALSE(query.Reset(nullptr));
    EXPECT_FALSE(query.FindPath({0, 0, 0}, {1, 0, 0}, corners));
    EXPECT_TRUE(corners.empty());
}

}  // namespace
}  // namespace seaside
