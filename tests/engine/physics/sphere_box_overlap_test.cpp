// A sphere against a box (the shape of most trigger pairs): measured from the box's surface in the
// box's own frame, so a turned box is met at its faces, edges and corners where they really are.
#include <gtest/gtest.h>

#include "engine/physics/shape_geometry.h"

namespace seaside {
namespace {

struct SphereBoxCase {
    const char* name;
    Vector3 centre;
    float radius;
    bool overlaps;
};

// A 2 × 2 × 2 box at (10, 0, 0), turned 45° about y: its corners on the x axis reach x = 10 ± √2.
class SphereBoxOverlap : public ::testing::TestWithParam<SphereBoxCase> {};

TEST_P(SphereBoxOverlap, MatchesTheDistanceToTheTurnedBox) {
    const WorldShape box = WorldShape::Box({10, 0, 0}, Quat::Euler(0, 45, 0), {1, 1, 1});
    const WorldShape sphere = WorldShape::Sphere(GetParam().centre, GetParam().radius);
    EXPECT_EQ(ShapeGeometry::Overlap(sphere, box), GetParam().overlaps);
    EXPECT_EQ(ShapeGeometry::Overlap(box, sphere), GetParam().overlaps);
    // A sphere is the capsule of no length: both give the same answer.
    const WorldShape capsule = WorldShape::Capsule(GetParam().centre, GetParam().centre, GetParam().radius);
    EXPECT_EQ(ShapeGeometry::Overlap(capsule, box), GetParam().overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SphereBoxOverlap,
    ::testing::Values(SphereBoxCase{"Inside", {10, 0.5f, 0}, 0.1f, true},
                      SphereBoxCase{"JustShortOfTheCorner", {10 + 1.4142f + 0.3f, 0, 0}, 0.29f, false},
                      SphereBoxCase{"ReachesTheCorner", {10 + 1.4142f + 0.3f, 0, 0}, 0.31f, true},
                      // Where an unturned box's face would be, the turned box has only air.
                      SphereBoxCase{"BesideTheCornerUnturnedFaceLine", {11.2f, 0, 1.0f}, 0.3f, false},
                      SphereBoxCase{"AboveTheTop", {10, 1.5f, 0}, 0.49f, false},
                      SphereBoxCase{"TouchingTheTop", {10, 1.5f, 0}, 0.51f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
