// A world owns a run's state: a new or rebuilt world starts with none of the last one's, two worlds
// see nothing of each other, and modules are built in their declared order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/core/world_local.h"
#include "engine/input/input.h"
#include "engine/io/data_directory.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "support/test_world.h"

namespace seaside {
namespace {

class WorldObjectTest : public test::WorldTest {};

// Never defined: it is only a type that sets this WorldLocal apart from others holding an int.
struct CounterTag;
// One global name, but a separate value in each world, starting at 0. Reads and writes go to the
// world that is current at the time.
WorldLocal<int, CounterTag> counter;

TEST_F(WorldObjectTest, ARebuiltWorldKeepsNothingOfTheRunBefore) {
    SceneManager::CreateScene("before");
    Ref<GameObject> object(GameObject::Create("Thing"));
    DataDirectory::SetCommandLineOverride("/tmp/somewhere");
    int hooked = 0;
    Application::AddPhaseHook(FramePhase::EndOfFrame, [&] { ++hooked; });
    counter = 5;
    Input::State().KeyDown(Key::Space);
    Application::StepFrame(0.5f);
    // Without proof that the hook ran once in the old world, the later check that the count is
    // still 1 would say nothing.
    ASSERT_EQ(hooked, 1);

    Application::Reset();
    EXPECT_EQ(object.Get(), nullptr) << "a handle of the old world reads as nothing";
    EXPECT_EQ(DataDirectory::CommandLineOverride(), "") << "the data directory given to the old run";
    EXPECT_EQ(counter.Get(), 0);
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(SceneManager::ActiveScene(), nullptr);
    // A step is needed before the next check, since a hook that had survived the reset would only
    // show itself at the end of a frame.
    Application::StepFrame(0.5f);
    EXPECT_EQ(hooked, 1) << "a hook of the old world does not run in the new one";
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(WorldObjectTest, AnObjectMadeOutsideAnySceneKeepsItsHandleAcrossARebuild) {
    Asset kept;
    const Ref<Asset> handle(&kept);
    Application::Reset();
    SceneManager::CreateScene("after");
    // If the reset had also freed the slot of "kept", one of these eight objects could take it and
    // the handle would no longer lead to the asset.
    for (int i = 0; i < 8; ++i) GameObject::Create("New");  // slots freed by the teardown are taken
    EXPECT_EQ(handle.Get(), &kept);
}

TEST_F(WorldObjectTest, TwoWorldsShareNoState) {
    World other;
    Random::InitState(7);
    const float here = Random::Value();
    SceneManager::CreateScene("here");
    Ref<GameObject> mine(GameObject::Create("Mine"));
    counter = 3;
    {
        // Makes "other" the current world until the closing brace. The static calls inside the
        // block act on it, and those after the block act on the first world again.
        const World::Scope scope(other);
        EXPECT_EQ(SceneManager::ActiveScene(), nullptr);
        EXPECT_EQ(counter.Get(), 0);
        Random::InitState(7);
        EXPECT_EQ(Random::Value(), here) << "its own shared random stream";
        SceneManager::CreateScene("there");
        GameObject::Create("Theirs");
        Application::StepFrame(1.0f);
        EXPECT_EQ(Time::FrameCount(), 1u);
    }
    EXPECT_EQ(mine.Get()->Name(), "Mine");
    EXPECT_EQ(counter.Get(), 3);
    // The step inside the block counted a frame in "other" alone, so this world still stands at 0.
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "here");
}

TEST_F(WorldObjectTest, ModulesAreBuiltInTheirDeclaredOrder) {
    const std::vector<const char*> names = World::DeclaredModules();
    // Gives a module's position, or names.size() when it is absent. The name is taken as a
    // std::string so that text is compared and not the addresses of two C strings.
    const auto at = [&](const std::string& name) {
        return std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; }) - names.begin();
    };
    const char* order[] = {"OverrideState", "ContentState", "InputModule", "PhysicsWorld", "NavigationWorld",
                           "AnimationSystem", "AudioDevice", "TweenEngine", "ClickTargets", "ThinkingBrains",
                           "DrawList"};
    // Starts at 1 because each entry is compared with the one before it. Only the relative order
    // is fixed; other modules may stand in between.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i]);
        // An absent module would get the largest position and pass the order check below, so its
        // presence is tested first. If the very first entry were absent, the order check itself
        // would fail.
        ASSERT_LT(at(order[i]), static_cast<std::ptrdiff_t>(names.size())) << "declared";
        EXPECT_LT(at(order[i - 1]), at(order[i]));
    }
}

}  // namespace
}  // namespace seaside
