// Bézier paths: length, point and direction at a distance (clamped at the ends), closest distance.
#include "engine/navigation/bezier_path.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "support/test_world.h"

namespace seaside {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BezierPathTest, StraightPathQueriesAtAndBeyondTheEnds) {
    const BezierPath path({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
    struct Case {
        float distance;
        Vector3 point;
    };
    // The last two distances lie outside the path: -3 is answered with the start and 13 with the
    // end, and the direction stays that of the path instead of becoming zero.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{2.5f, {2.5f, 0, 0}}, Case{9.999f, {9.999f, 0, 0}},
                          Case{10, {10, 0, 0}}, Case{-3, {0, 0, 0}}, Case{13, {10, 0, 0}}}) {
        // The checks run on the same lines for each case, so a failure needs the distance to tell
        // which one it was.
        SCOPED_TRACE(c.distance);
        ExpectNear(path.GetPointAtDistance(c.distance), c.point);
        ExpectNear(path.GetDirectionAtDistance(c.distance), {1, 0, 0});
    }
}

TEST(BezierPathTest, ClosestDistanceProjectsOntoThePathAndClampsAtTheEnds) {
    const BezierPath path({{0, 0, 0}, {10, 0, 0}});
    // The first point is 3 units to the side of the path and projects onto x = 4. The other two
    // project to x = -5 and x = 25, off the ends, and are pulled back to 0 and 10.
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({4, 0, 3}), 4.0f, 1e-4f);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({-5, 2, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({25, 0, -1}), 10.0f, 1e-4f);
    ExpectNear(path.GetClosestPointOnPath({7, 5, 5}), {7, 0, 0});
}

TEST(BezierPathTest, CurvedPathPassesSmoothlyThroughEveryPoint) {
    const BezierPath path({{0, 0, 0}, {5, 0, 5}, {10, 0, 0}}, 0.05f);
    // The distance at which the curve reaches its middle point is not known beforehand, so it is
    // looked up from the point and then used for the queries below.
    const float middle = path.GetClosestDistanceAlongPath({5, 0, 5});
    ExpectNear(path.GetPointAtDistance(middle), {5, 0, 5}, 1e-3f);
    // The direction here is that of the line between the two neighbours, (10, 0, 0). Straight
    // pieces would give about (0.71, 0, 0.71) before the point and (0.71, 0, -0.71) after it.
    ExpectNear(path.GetDirectionAtDistance(middle), {1, 0, 0}, 0.02f);  // no corner at the point
    EXPECT_NEAR(middle, path.Length() / 2, 1e-3f);                      // symmetric
    // Each chord is sqrt(25 + 25), about 7.07 long, so the curve has to measure between 14.14 and
    // 20.
    EXPECT_GT(path.Length(), 2 * std::sqrt(50.0f));                     // longer than the chords
    EXPECT_LT(path.Length(), 20.0f);
    // Vertices are about the spacing apart, and the path ends where its last point is.
    for (std::size_t i = 1; i < path.Vertices().size(); ++i)
        EXPECT_LE(Math::Distance(path.Vertices()[i - 1], path.Vertices()[i]), 0.05f + 1e-4f);
    ExpectNear(path.GetPointAtDistance(1e6f), {10, 0, 0});
    ExpectNear(path.GetDirectionAtDistance(-1.0f), Math::Normalized(Vector3{1, 0, 1}), 0.05f);
}

TEST(BezierPathTest, PathOfFewerThanTwoPointsHasNoLength) {
    // With no points the position is the origin, and with one it is that point at whatever
    // distance is asked. There is no segment to take a direction from, so the direction is zero.
    for (const std::vector<Vector3>& points : {std::vector<Vector3>{}, std::vector<Vector3>{{3, 0, 1}}}) {
        const BezierPath path(points);
        EXPECT_EQ(path.Length(), 0.0f);
        EXPECT_EQ(path.GetDirectionAtDistance(1.0f), Vector3(0, 0, 0));
        EXPECT_EQ(path.GetClosestDistanceAlongPath({9, 9, 9}), 0.0f);
        EXPECT_EQ(path.GetPointAtDistance(2.0f), points.empty() ? Vector3(0, 0, 0) : points[0]);
    }
}

class BezierPathContentTest : public test::WorldTest {
protected:
    void TearDown() override {
        WorldTest::TearDown();
        Content::Close();
    }
    static std::string Dir() { return std::string(SEASIDE_TEST_DATA_DIR) + "/content/nav"; }
};

TEST_F(BezierPathContentTest, LoadedFromContentAndTooFewPointsReported) {
    std::vector<ContentError> errors;
    ASSERT_TRUE(Content::Open(Dir(), errors));
    auto* path = Content::Load<BezierPath>("assets/queue_path.json");
    ASSERT_NE(path, nullptr);
    EXPECT_GT(path->Length(), 14.0f);

    // Validation covers the whole folder and may report other files too, so only the errors of the
    // broken path are kept before counting.
    errors = ValidateContent(Dir());
    std::erase_if(errors, [](const ContentError& e) { return e.file != "assets/broken_path.json"; });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "assets/broken_path.json:: a path needs at least two points at /_points");
}

}  // namespace
}  // namespace seaside
