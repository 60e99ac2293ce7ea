// What each kind of tween drives: positions, jumps, punches, rotations, look-at, relative and
// "from" ends, and the properties and values of objects the facility knows only through them.
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace seaside {
namespace {

using test::TweenTest;

// For results that pass through curves or rotations and carry rounding; comparing each axis by
// itself makes a failure name the one that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares the angle between the two and not their components, because a quaternion and its
// negative describe the same rotation.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_LT(Quat::Angle(actual, expected), 0.05f);
}

// The height is measured against the higher of the two ends by the test, so a case may climb or
// fall between start and target.
struct JumpCase {
    Vector3 start, target;
    float height;
    int jumps;
    float duration;
    Ease ease;
};

class JumpTest : public TweenTest, public ::testing::WithParamInterface<JumpCase> {};

// Steps through the whole jump frame by frame and adds two frames to cover the cut-off fraction:
// 0.37 s is 22.2 frames, cut to 22, so 24 are run.
TEST_P(JumpTest, EndsExactlyAtItsTargetAndRisesOnTheWay) {
    const JumpCase& c = GetParam();
    T().SetPosition(c.start);
    Tweens::Jump(T(), c.target, c.height, c.jumps, c.duration).SetEase(c.ease);
    // Starts far below any real height, so the first frame replaces it.
    float highest = -1e9f;
    for (int frame = 0; frame < static_cast<int>(c.duration * 60.0f) + 2; ++frame) {
        Step();
        // Only the rise above the higher end counts, so a target that lies higher than the start
        // cannot pass for a jump.
        highest = std::max(highest, T().Position().y - std::max(c.start.y, c.target.y));
    }
    EXPECT_EQ(T().Position(), c.target);  // exactly, not nearly
    // Half the height is enough, since frames sample the arc and may miss its top, and ends at
    // different heights tilt it.
    EXPECT_GT(highest, c.height * 0.5f);
}

// The cases cover one, two and three jumps, on level ground, downwards (0.7 to 0.13) and upwards
// (2 to 2.5), each with another ease.
INSTANTIATE_TEST_SUITE_P(
    Jumps, JumpTest,
    ::testing::Values(JumpCase{{0, 0, 0}, {3, 0, 4}, 2.2f, 1, 0.5f, Ease::Linear},
                      JumpCase{{0.1f, 0.7f, -3.3f}, {-7.77f, 0.13f, 5.01f}, 1.0f, 3, 1.1f, Ease::OutQuad},
                      JumpCase{{2.2f, 2, 0.3f}, {-0.35f, 2.5f, -0.1f}, 2.0f, 2, 0.37f, Ease::InOutSine}));

// The parent stands at x = 10, so a jump worked out in world space would show in the local
// position. Snapping also holds at the end: 2.4 becomes 2, which is 12 in the world.
TEST_F(TweenTest, LocalJumpMovesInTheParentsSpaceAndCanSnap) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    T().SetParent(&parent->GetTransform(), false);
    T().SetLocalPosition({0, 0, 0});
    Tweens::LocalJump(T(), {2.4f, 0, 0}, 1.0f, 1, 0.5f, true).SetEase(Ease::Linear);
    StepSeconds(0.25f);
    EXPECT_EQ(T().LocalPosition(), Vector3(1, 1, 0));  // snapped: (1.2, 1.0, 0) rounded
    StepSeconds(0.3f);
    EXPECT_EQ(T().LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(T().Position(), Vector3(12, 0, 0));
}

// The flag chooses what is punched: the local position when true, the local scale when false.
struct PunchCase {
    bool position;
    Vector3 start, punch;
    int vibrato;
    float elasticity;
    Ease ease;
};

class PunchTest : public TweenTest, public ::testing::WithParamInterface<PunchCase> {};

// Thirty frames are 0.5 s, longer than the 0.4 s punch, so the last value read is the one left
// after the end. It must equal the start exactly, or repeated punches would make an object drift.
TEST_P(PunchTest, OscillatesAndReturnsExactlyToItsStart) {
    const PunchCase& c = GetParam();
    if (c.position) {
        T().SetLocalPosition(c.start);
        Tweens::PunchPosition(T(), c.punch, 0.4f, c.vibrato, c.elasticity).SetEase(c.ease);
    } else {
        T().SetLocalScale(c.start);
        Tweens::PunchScale(T(), c.punch, 0.4f, c.vibrato, c.elasticity).SetEase(c.ease);
    }
    auto value = [&] { return c.position ? T().LocalPosition() : T().LocalScale(); };
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        farthest = std::max(farthest, glm::length(value() - c.start));
    }
    // Guards against a punch that does nothing, which would also end at its start. For a punch of
    // 0.2 on each axis the length is about 0.35, so the value must move more than about 0.1.
    EXPECT_GT(farthest, glm::length(c.punch) * 0.3f);
    EXPECT_EQ(value(), c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Punches, PunchTest,
    ::testing::Values(PunchCase{false, {1, 1, 1}, {0.2f, 0.2f, 0.2f}, 1, 1.0f, Ease::Linear},
                      PunchCase{false, {0.37f, 1.91f, 2.03f}, {0.1f, 0.3f, 0.1f}, 10, 1.0f, Ease::OutQuad},
                      PunchCase{true, {0.3f, 1.7f, -2.1f}, {0, 0.5f, 0}, 5, 0.0f, Ease::InOutSine},
                      PunchCase{true, {-4.4f, 0.01f, 9.9f}, {1, 0, 1}, 2, 0.5f, Ease::OutBack}));

// With elasticity 0 the swing stays on the punch's side, so the scale is checked in every frame
// and not only at the end. The 31 frames cover the 0.5 s punch and one more.
TEST_F(TweenTest, PunchWithoutElasticityNeverSwingsPastItsStart) {
    T().SetLocalScale({1, 1, 1});
    Tweens::PunchScale(T(), {1, 1, 1}, 0.5f, 4, 0.0f).SetEase(Ease::Linear);
    for (int frame = 0; frame < 31; ++frame) {
        Step();
        EXPECT_GE(T().LocalScale().x, 1.0f);
    }
}

// The y tween must write its own axis alone; if it wrote back the whole position it remembered, x
// and z would return to 1.
TEST_F(TweenTest, MoveOfOneAxisLeavesTheOthersToOtherCode) {
    T().SetLocalPosition({1, 5, 1});
    Tweens::LocalMoveY(T(), 3.0f, 0.5f).SetEase(Ease::Linear);
    Step();
    T().SetLocalPosition({7, T().LocalPosition().y, 7});  // someone else moves x and z meanwhile
    StepSeconds(0.5f);
    EXPECT_EQ(T().LocalPosition(), Vector3(7, 3, 7));
}

// A relative end is added to the start: (2, 0, 0) plus (1, 1, 0) gives (3, 1, 0). From() swaps the
// ends, so the second tween jumps to 9 and comes back to where the object was.
TEST_F(TweenTest, RelativeAndFromEndsAreSettledWhenTheTweenStarts) {
    T().SetPosition({2, 0, 0});
    Tweens::Move(T(), {1, 1, 0}, 0.5f).SetRelative();
    StepSeconds(0.6f);
    EXPECT_EQ(T().Position(), Vector3(3, 1, 0));

    Tweens::Move(T(), {9, 1, 0}, 0.5f).From().SetEase(Ease::Linear);
    Step();
    // One frame is 1/60 s, a thirtieth of the 0.5 s, and the way from 9 to 3 is 6 long, so x has
    // come down by 0.2 to 8.8.
    EXPECT_NEAR(T().Position().x, 9.0f - 6.0f / 30.0f, 1e-4f);  // from 9 toward the current 3
    StepSeconds(0.6f);
    EXPECT_EQ(T().Position(), Vector3(3, 1, 0));
}

// The half-way check tells the directions apart: 10 degrees back from 10 is 0, while the long way
// round would stand at 180.
TEST_F(TweenTest, RotateTakesTheShortestWayUnlessToldToGoBeyond360) {
    T().SetLocalEulerAngles({0, 10, 0});
    Tweens::LocalRotate(T(), {0, 350, 0}, 1.0f).SetEase(Ease::Linear);  // 20 degrees back, not 340 on
    StepSeconds(0.5f);
    ExpectSameRotation(T().LocalRotation(), Quat::Euler(0, 0, 0));
    StepSeconds(0.6f);
    ExpectSameRotation(T().LocalRotation(), Quat::Euler(0, 350, 0));

    T().SetLocalEulerAngles({0, 0, 0});
    // Without this mode 720 degrees would be no turn at all, since it is the same orientation as
    // 0. The end check alone could not show that, so the quarter point is checked as well.
    Tweens::LocalRotate(T(), {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    StepSeconds(0.25f);  // a quarter of two turns: half a turn
    ExpectSameRotation(T().LocalRotation(), Quat::Euler(0, 180, 0));
    StepSeconds(0.8f);
    ExpectSameRotation(T().LocalRotation(), Quat::Identity);
}

// The parent is turned by 90 degrees, so the local rotation that reaches the target differs from
// the target. A tween that wrote the world target as a local rotation would fail here.
TEST_F(TweenTest, WorldRotationTweensReachTheirWorldTarget) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    T().SetParent(&parent->GetTransform(), false);
    const Quaternion target = Quat::Euler(30, 45, 0);
    Tweens::Rotate(T(), target, 0.5f);
    StepSeconds(0.6f);
    ExpectSameRotation(T().Rotation(), target);
}

// Half of the 200 degrees added to 30 gives 130, and the whole gives 230. Taken the shortest way,
// the same turn would be 160 degrees in the other direction.
TEST_F(TweenTest, LocalRotateAddTurnsAboutItsOwnAxisFromWhereverItIs) {
    T().SetLocalEulerAngles({0, 30, 0});
    Tweens::LocalRotateAdd(T(), Vec3::Up, 200.0f, 1.0f).SetEase(Ease::Linear);  // more than half a turn
    StepSeconds(0.5f);
    ExpectSameRotation(T().LocalRotation(), Quat::Euler(0, 130, 0));
    StepSeconds(0.6f);
    ExpectSameRotation(T().LocalRotation(), Quat::Euler(0, 230, 0));

    T().SetLocalEulerAngles({90, 0, 0});  // pitched down: its own up is the world's forward
    Tweens::LocalRotate(T(), {0, 0, 90}, 0.5f, RotateMode::LocalAxisAdd);
    StepSeconds(0.6f);
    // The added turn stands on the right of the product, which applies it about the object's own
    // axes; the other order would turn it about the parent's.
    ExpectSameRotation(T().LocalRotation(), Quat::Euler(90, 0, 0) * Quat::Euler(0, 0, 90));
}

// The target lies up and to the side at (10, 10, 0). With the height ignored the direction is
// plain +x, a turn of 90 degrees with no pitch. The second call has no constraint and must tilt
// upwards as well.
TEST_F(TweenTest, LookAtWithAYConstraintOnlyTurnsAboutTheVertical) {
    T().SetPosition({0, 0, 0});
    Tweens::LookAt(T(), {10, 10, 0}, 0.5f, AxisConstraint::Y);
    StepSeconds(0.6f);
    ExpectSameRotation(T().Rotation(), Quat::Euler(0, 90, 0));

    Tweens::LookAt(T(), {0, 10, 10}, 0.5f);
    StepSeconds(0.6f);
    ExpectNear(T().Forward(), glm::normalize(Vector3(0, 1, 1)));
}

// The curve reaches 1 at half its time and stays there, so a tween of 1 s is at its full scale of
// 3 after 0.5 s and must not move afterwards.
TEST_F(TweenTest, ScaleFollowsAnAuthoredCurve) {
    AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});  // all the way by half time
    Tweens::Scale(T(), 3.0f, 1.0f).SetEase(curve);
    StepSeconds(0.5f);
    ExpectNear(T().LocalScale(), {3, 3, 3});
    StepSeconds(0.1f);
    ExpectNear(T().LocalScale(), {3, 3, 3});
}

// A property the facility knows only through its owner's functions: read when the tween starts
// (relative ends settled then), written every step, and left alone once its target is destroyed.
struct Gauge {
    // Differs from the 10 that the delay test sets later, so a start read too early would show: it
    // would end at 6 instead of 14.
    float level = 2.0f;
    Vector2 needle{0, 0};
};
// Packs the owner's address with two functions that capture nothing and cast it back to Gauge. The
// pointer does not keep the gauge alive, so the gauge has to outlive any tween that uses it.
constexpr Tweens::FloatProperty GaugeLevel(Gauge& gauge) {
    return {&gauge, [](const void* o) { return static_cast<const Gauge*>(o)->level; },
            [](void* o, float v) { static_cast<Gauge*>(o)->level = v; }};
}

TEST_F(TweenTest, APropertyIsReadAtTheStartAndWrittenThroughItsOwner) {
    Gauge gauge;
    Tweens::PropertyTo(*object, GaugeLevel(gauge), 4.0f, 1.0f).SetEase(Ease::Linear).SetRelative().SetDelay(0.5f);
    gauge.level = 10.0f;  // the start is read after the delay: 10 → 14
    StepSeconds(1.0f);
    // After 1 s the delay has taken 0.5 s and half of the tween has run: 10 plus half of 4 is 12.
    // The tolerance is a little more than one frame's change of about 0.07.
    EXPECT_NEAR(gauge.level, 12.0f, 0.1f);
    StepSeconds(0.6f);
    EXPECT_EQ(gauge.level, 14.0f);
}

// About a third of the way, the needle is near (3.3, -1.7). Rounding to the nearest gives (3, -2),
// while cutting off the fraction would give -1 for y.
TEST_F(TweenTest, AVector2PropertySnapsToWholeNumbers) {
    Gauge gauge;
    const Tweens::Vector2Property needle{&gauge, [](const void* o) { return static_cast<const Gauge*>(o)->needle; },
                                         [](void* o, const Vector2& v) { static_cast<Gauge*>(o)->needle = v; }};
    Tweens::PropertyTo(*object, needle, {10, -5}, 1.0f, true).SetEase(Ease::Linear);
    StepSeconds(0.33f);
    EXPECT_EQ(gauge.needle, Vector2(3, -2));
}

// The gauge outlives the object, so its level can still be read, and any later write by the tween
// would show as a change from the value reached.
TEST_F(TweenTest, APropertyTweenDiesWithItsTarget) {
    Gauge gauge;
    Tween level = Tweens::PropertyTo(*object, GaugeLevel(gauge), 4.0f, 1.0f);
    Step();
    const float reached = gauge.level;
    Destroy(object);
    Step(5);
    EXPECT_FALSE(level.IsActive());
    EXPECT_EQ(gauge.level, reached);
}

// These overloads take the variable itself in place of a pair of functions, so it must stay alive
// while the tween runs; here both tweens end before the locals do. The object is only the target
// the tweens belong to.
TEST_F(TweenTest, AValueHeldInPlaceIsWrittenDirectly) {
    float fill = 1.0f;
    Vector4 tint{0, 0, 0, 0};
    Tweens::ValueTo(*object, fill, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::ValueTo(*object, tint, {1, 2, 3, 4}, 0.5f).SetEase(Ease::Linear);
    StepSeconds(0.25f);
    EXPECT_NEAR(fill, 0.5f, 1e-3f);
    EXPECT_NEAR(tint.w, 2.0f, 1e-2f);
    StepSeconds(0.3f);
    EXPECT_EQ(fill, 0.0f);
    EXPECT_EQ(tint, Vector4(1, 2, 3, 4));
}

}  // namespace
}  // namespace seaside
