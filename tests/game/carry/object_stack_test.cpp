// Stacks: slot geometry, receiving in quick succession, gap closing with one completion per
// arrival, giving everything, randomized layouts, swaying, rows of 0, the initializer and the shared
// pulses.
#include <gtest/gtest.h>

#include "engine/content/content_validator.h"
#include "engine/core/registry.h"
#include "engine/io/files.h"
#include "engine/math/random.h"
#include "support/temp_folder.h"
#include "game/carry/object_stack_shift_source.h"
#include "game/presentation/shared_punchscale_animation.h"
#include "tests/game/carry/carry_test_world.h"

namespace seaside {

// Checks where stacks place banknotes and what they report when notes arrive, leave or are
// rearranged. Most tests create a stack on an inactive object, configure it and then activate it,
// since settings such as rows and pulses take effect at activation. Notes enter by flight through
// ReceiveObject or directly through InitializeWithObjects, and stepped frames carry them to their
// slots. Arrivals are counted per note in the fixture's shared list. CarryStandStill supplies an
// intensity that the sway test sets by hand.
class CarryStandStill : public ShiftIntensitySource {
    SEASIDE_TYPE(CarryStandStill, ShiftIntensitySource)

public:
    float intensity = 0.0f;
    float ShiftIntensity() const override { return intensity; }
};
SEASIDE_REGISTER(CarryStandStill) {}

namespace {

class ObjectStackTest : public test::CarryWorldTest {
protected:
    void SetUp() override {
        CarryWorldTest::SetUp();
        CreateMoneyPool();
    }
};

// Compares each axis within 1e-4, because slot offsets such as 0.15 + 0.3 are not exact in
// floating point.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ObjectStackTest, SlotsFollowTheIndexAlone) {
    // Neither stack is activated or filled here, so slot positions must be computable from the
    // layout settings and the index alone.
    MoneySingleColumnStack* column = CreateStack<MoneySingleColumnStack>("Column");
    MoneyStack* grid = CreateStack<MoneyStack>("Grid");
    ExpectNear(column->GetObjectPosition(2), {0, 0.5f, 0});
    // Nine slots make one 3 by 3 layer centred on the stack: index 0 is a corner, 4 the centre and
    // 8 the opposite corner. Index 9 starts the next layer above index 0, at height 0.15 + 0.3 =
    // 0.45.
    const std::pair<int, Vector3> gridSlots[] = {
        {0, {-0.3f, 0.15f, -0.3f}}, {4, {0, 0.15f, 0}}, {8, {0.3f, 0.15f, 0.3f}}, {9, {-0.3f, 0.45f, -0.3f}}};
    for (const auto& [index, expected] : gridSlots) {
        SCOPED_TRACE(index);
        ExpectNear(grid->GetObjectPosition(index), expected);
    }
}

TEST_F(ObjectStackTest, QuickArrivalsTakeConsecutiveSlotsAndEachCompletesOnce) {
    MoneyStack* grid = CreateStack<MoneyStack>("Grid", {2, 0, 0});
    grid->GetGameObject().SetActive(true);
    CountArrivals(*grid);
    MoneyObject* a = Note(1);
    MoneyObject* b = Note(1);
    grid->ReceiveObject(a);
    // The first note already counts although it is still flying, so this one gets slot 1 and not
    // slot 0 again.
    grid->ReceiveObject(b);
    EXPECT_EQ(grid->ObjectCount(), 2) << "part of the stack before landing";
    StepSeconds(1.2f);
    // Slots are in the stack's own space, so local positions are compared although the stack
    // stands at x = 2.
    ExpectNear(a->GetTransform().LocalPosition(), grid->GetObjectPosition(0));
    ExpectNear(b->GetTransform().LocalPosition(), grid->GetObjectPosition(1));
    EXPECT_EQ(ArrivalsOf(a), 1);
    EXPECT_EQ(ArrivalsOf(b), 1);
}

TEST_F(ObjectStackTest, TakingFromTheMiddleClosesTheGapWithOneCompletionPerArrival) {
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "flown" : "snapped");
        // The list belongs to the fixture and outlives a pass; a reused note from the pool could
        // otherwise match an arrival of the first pass.
        arrivals.clear();
        MoneySingleColumnStack* column = CreateStack<MoneySingleColumnStack>("Column");
        column->SetAnimateAdjustment(animate);
        column->GetGameObject().SetActive(true);
        CountArrivals(*column);
        std::vector<MoneyObject*> notes;
        for (int i = 0; i < 4; ++i) {
            notes.push_back(Note(i));
            column->ReceiveObject(notes.back());
        }
        // Five frames are about 0.08 s, too short for the flights to end, so the gap opens while
        // the notes are still on their way.
        Step(5);
        MoneyStack* hand = CreateStack<MoneyStack>("Hand", {4, 0, 0});
        hand->GetGameObject().SetActive(true);
        // Removing index 1 leaves notes 0, 2 and 3 for slots 0, 1 and 2. The last two get a new
        // target mid-flight, which must neither drop their completion nor raise it twice.
        MoneyObject* given = column->GetObject(1);
        EXPECT_EQ(given, notes[1]);
        hand->ReceiveObject(given);  // the next holder takes it over mid-flight
        StepSeconds(2.5f);
        ASSERT_EQ(column->ObjectCount(), 3);
        for (int i = 0; i < 3; ++i) {
            MoneyObject* note = column->ObjectAt(i);
            ExpectNear(note->GetTransform().LocalPosition(), column->GetObjectPosition(i));
            EXPECT_EQ(ArrivalsOf(note), 1) << "slot " << i;
        }
        // Only the column is subscribed, so the note's landing in the other stack is not counted
        // here.
        EXPECT_EQ(ArrivalsOf(notes[1]), 0) << "given away mid-flight";
        // Notes return to the pool before the stacks that held them are destroyed, so the second
        // pass starts without leftovers.
        for (MoneyObject* note : notes) note->ReturnToPool();
        Destroy(column->gameObject());
        Destroy(hand->gameObject());
        Step();
    }
}

TEST_F(ObjectStackTest, GivingEverythingRaisesOneEventAlsoWhenEmpty) {
    MoneyStack* grid = CreateStack<MoneyStack>("Grid");
    grid->GetGameObject().SetActive(true);
    int many = 0;
    int single = 0;
    grid->OnGiveObjects.Subscribe(SubscriptionKey::Of(this, 1), [&](const MoneyStack::ObjectList&) { ++many; });
    grid->OnGiveObject.Subscribe(SubscriptionKey::Of(this, 2), [&](MoneyObject*) { ++single; });
    // Giving from an empty stack still raises the event, so this call accounts for the first of
    // the two counted below.
    EXPECT_TRUE(grid->GetEveryObject().empty());
    grid->InitializeWithObjects({Note(1), Note(2)});
    EXPECT_EQ(grid->GetEveryObject().size(), 2u);
    EXPECT_EQ(grid->ObjectCount(), 0);
    EXPECT_EQ(many, 2);
    // Giving everything must not also raise the per-object event, or a listener to both would
    // handle each note twice.
    EXPECT_EQ(single, 0);
    EXPECT_EQ(grid->GetObject(), nullptr);
}

TEST_F(ObjectStackTest, RowsOfZeroAreReportedAndLaidOutAsOne) {
    MoneyStack* grid = CreateStack<MoneyStack>("Grid");
    grid->SetRows(0, 0);
    // The capture has to exist before activation, which is when the rows are checked. Both zeros
    // together produce one error.
    LogCapture log;
    grid->GetGameObject().SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MultiColumnStack: _xRows and _zRows must be at least 1; 1 is used"));
    const Vector3 slot = grid->GetObjectPosition(3);
    // A row count of 0 used as a divisor would give a slot that is not finite. With one row each
    // way, index 3 lies in the fourth layer, at 0.15 + 0.9 = 1.05.
    EXPECT_TRUE(std::isfinite(slot.x) && std::isfinite(slot.y) && std::isfinite(slot.z));
    EXPECT_NEAR(slot.y, 0.15f + 0.3f * 3, 1e-4f) << "one object per layer";
}

// Uses a plain TEST without a world, because validation works on the content folder and needs no
// running scene.
TEST(ObjectStackContentTest, RowsOfZeroInContentAreAContentError) {
    test::TempFolder content;
    Files::WriteText(Files::Combine(content.Path(), "build.json"), R"({"scenes": ["scenes/pile.json"]})");
    Files::CreateDirectories(Files::Combine(content.Path(), "scenes"));
    Files::WriteText(Files::Combine(content.Path(), "scenes/pile.json"),
                     R"({"objects": [{"name": "Pile", "components": [{"type": "MoneyStack", "fields": {"_xRows": 0}}]}]})");
    const std::vector<ContentError> errors = ValidateContent(content.Path());
    ASSERT_EQ(errors.size(), 1u) << ContentErrors::Join(errors);
    EXPECT_EQ(errors[0].file, "scenes/pile.json");
    // The pointer leads through the scene file's JSON to the offending field: first object, first
    // component, then the field name.
    EXPECT_EQ(errors[0].pointer, "/objects/0/components/0/fields/_xRows");
}

TEST_F(ObjectStackTest, ARepeatingRandomizedStackLaysOutTheSameTwiceAndLeavesTheSharedGeneratorAlone) {
    // Builds a fresh stack on each call, so equal results depend on the options and the index and
    // not on state kept by one instance.
    auto layout = [&] {
        RandomizedMoneyStack* stack = CreateStack<RandomizedMoneyStack>("Random");
        RandomVectorOptions& options = stack->PositionOptions();
        options.min = Vector3(-0.1f);
        options.max = Vector3(0.1f);
        options.randomize = {true, false, true};
        options.repeat = {true, true, true};
        options.seedOffset = 7;
        // Copies the finished position options, so rotations use the same range, axes and seed
        // offset.
        stack->RotationOptions() = options;
        std::vector<Vector3> slots;
        // Adding position and rotation lets one list cover both; a change in either normally shows
        // up in the sum.
        for (int i = 0; i < 12; ++i) slots.push_back(stack->GetObjectPosition(i) + stack->GetObjectRotation(i));
        Destroy(stack->gameObject());
        return slots;
    };
    Random::InitState(42);
    const float expected[] = {Random::Value(), Random::Value(), Random::Value()};
    // Seeding again rewinds the generator to the start of the recorded values. If a layout drew
    // even one number from it, the comparison at the end would be shifted and fail.
    Random::InitState(42);
    const std::vector<Vector3> first = layout();
    const std::vector<Vector3> second = layout();
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], first[1]) << "slots in other columns differ";
    for (float value : expected) EXPECT_EQ(Random::Value(), value);
}


TEST_F(ObjectStackTest, ASwayingStackLeansBackWhileItsCarrierRunsAndRestingObjectsFollow) {
    ShiftedMoneyStack* stack = CreateStack<ShiftedMoneyStack>("Back");
    // One row each way puts the five notes in a single column, with index 4 at the top.
    stack->SetRows(1, 1);
    auto* carrier = stack->GetGameObject().AddComponent<CarryStandStill>();
    auto* sway = stack->GetGameObject().AddComponent<ObjectStackShiftSource>();
    GameObject* joint = GameObject::Create("Joint", &stack->GetTransform());
    sway->SetIntensitySource(carrier);
    sway->SetShiftJoint(&joint->GetTransform());
    stack->GetGameObject().SetActive(true);
    std::vector<MoneyObject*> notes;
    for (int i = 0; i < 5; ++i) notes.push_back(Note(1));
    stack->InitializeWithObjects(notes);
    Step();
    const float standing = notes[4]->GetTransform().LocalPosition().z;
    carrier->intensity = 1.0f;
    StepSeconds(0.5f);
    const float running = notes[4]->GetTransform().LocalPosition().z;
    // Measured against the standing position and not against zero, so an offset already present at
    // rest does not count as lean.
    EXPECT_LT(running, standing - 0.1f);
    EXPECT_GT(sway->CollectedForce(), 0.4f);
    carrier->intensity = 0.0f;
    Step();
    EXPECT_NEAR(joint->GetTransform().LocalPosition().y, sway->ShiftMultiplier() - 0.1f, 1e-5f)
        << "the sway is handed to the joint";
}

TEST_F(ObjectStackTest, TheInitializerFillsAnEmptyPileOnce) {
    MoneyStack* pile = CreateStack<MoneyStack>("Pile");
    pile->GetGameObject().AddComponent<MoneyObjectStackInitializer>()->SetStartingAmount(4);
    pile->GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(pile->ObjectCount(), 4);
    // After a single step the last note is already in its slot: the initializer places notes
    // instead of flying them in.
    ExpectNear(pile->ObjectAt(3)->GetTransform().LocalPosition(), pile->GetObjectPosition(3));
}

TEST_F(ObjectStackTest, SharedPulsesPlayOnTheStackOnEachArrivalAndEachGive) {
    SharedPunchscaleAnimation receivePulse;
    SharedPunchscaleAnimation givePulse;
    receivePulse.SetPunch({1, 1, 1}, 0.5f);
    givePulse.SetPunch({1, 1, 1}, 0.5f);
    MoneyStack* grid = CreateStack<MoneyStack>("Grid", {2, 0, 0});
    // The pulses are set by field name before activation, which registers the stack with them. The
    // assertion stops the test if a name no longer matches a field.
    ASSERT_TRUE(Registry::SetField(*grid, "_receivePulseAnimation", Ref<SharedAnimationBase>(&receivePulse)));
    ASSERT_TRUE(Registry::SetField(*grid, "_givePulseAnimation", Ref<SharedAnimationBase>(&givePulse)));
    grid->GetGameObject().SetActive(true);
    EXPECT_TRUE(receivePulse.IsRegistered(grid->GetTransform()));
    EXPECT_TRUE(givePulse.IsRegistered(grid->GetTransform()));

    grid->ReceiveObject(Note(1));
    // Three frames are 0.05 s, so the note is still in the air and the scale must be untouched.
    Step(3);
    EXPECT_EQ(grid->GetTransform().LocalScale(), Vector3(1.0f)) << "no pulse before the arrival";
    StepSeconds(1.0f);  // landed; the receive pulse ran its course
    grid->GetObject();
    // Samples the pulse 0.1 s after the give; waiting until it ended would find the scale back at
    // 1.
    Step(6);
    EXPECT_NE(grid->GetTransform().LocalScale(), Vector3(1.0f)) << "the give pulse plays";

    // Deactivating must undo both registrations. It also detaches the stack before the two pulses,
    // which are local to this test, go out of scope.
    grid->GetGameObject().SetActive(false);
    EXPECT_FALSE(receivePulse.IsRegistered(grid->GetTransform()));
    EXPECT_FALSE(givePulse.IsRegistered(grid->GetTransform()));
}

}  // namespace
}  // namespace seaside
