// The order of one whole frame: every built-in step and every named slot of the frame, hooks
// included, pinned as one sequence (docs/architecture.md has the table).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/time/routine.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Steps the application by hand and compares everything that ran during one frame with a literal
// sequence. Component callbacks, routines and phase hooks append to this one shared list, so their
// order relative to each other is kept. A warm-up frame first gets two components started; then
// the test arranges a destruction, a scene load and three waiting routines, clears the list and
// steps once more. The clearing has to come after that setup, because the setup writes entries of
// its own.
std::vector<std::string> g_frame;

class Recorder : public Component {
    SEASIDE_TYPE(Recorder, Component)

public:
    std::string label = "recorder";
    GameObject* destroysInUpdate = nullptr;
    int loadsInUpdate = -1;

    void Awake() override { g_frame.push_back(label + ".Awake"); }
    void Start() override { g_frame.push_back(label + ".Start"); }
    void FixedUpdate() override { g_frame.push_back(label + ".FixedUpdate"); }
    void Update() override {
        g_frame.push_back(label + ".Update");
        // Both requests are made in the middle of the update pass, which shows that neither takes
        // effect before the frame ends. Resetting the fields afterwards keeps a later Update from
        // repeating them.
        if (destroysInUpdate) Destroy(destroysInUpdate);
        if (loadsInUpdate >= 0) SceneManager::LoadScene(loadsInUpdate);
        destroysInUpdate = nullptr;
        loadsInUpdate = -1;
    }
    void LateUpdate() override { g_frame.push_back(label + ".LateUpdate"); }
    void OnDestroy() override { g_frame.push_back(label + ".OnDestroy"); }
};

Recorder* AddRecorder(const char* name) {
    auto* r = GameObject::Create(name)->AddComponent<Recorder>();
    // In a running scene the component awakens inside AddComponent, before this line, so its Awake
    // is logged under the default label. During a scene build it awakens later, which is why
    // "next.Awake" carries its own name.
    r->label = name;
    return r;
}

template <class Wait>
Routine Note(std::string what, Wait wait) {
    // Both parameters are taken by value, so the coroutine keeps its own copies. References to the
    // temporaries passed in would dangle once the routine is suspended here.
    co_await wait;
    g_frame.push_back(what);
}

class FrameOrderTest : public test::WorldTest {
protected:
    void TearDown() override {
        // The hooks belong to the static Application, not to the fixture, so the stored ids are
        // what takes them off again.
        for (Application::HookId id : _hooks) Application::RemovePhaseHook(id);
        WorldTest::TearDown();
    }
    void RecordEverySlot() {
        // Each hook captures its phase by value, since the loop variable is gone when a frame runs
        // the hook.
        for (FramePhase phase : {FramePhase::Input, FramePhase::FixedStep, FramePhase::TriggerDispatch,
                                 FramePhase::Navigation, FramePhase::Animation, FramePhase::Tweens,
                                 FramePhase::CameraBrain, FramePhase::Render, FramePhase::EndOfFrame,
                                 FramePhase::Reset})
            _hooks.push_back(Application::AddPhaseHook(
                phase, [phase] { g_frame.push_back(std::string("hook ") + FramePhaseName(phase)); }));
    }

private:
    std::vector<Application::HookId> _hooks;
};

TEST_F(FrameOrderTest, OneFrameRunsEveryPhaseInTheTableOrder) {
    SceneManager::SetBuildList({{"first", [](Scene&) { return true; }},
                                {"second", [](Scene&) {
                                     AddRecorder("next");
                                     return true;
                                 }}});
    SceneManager::LoadScene(0);
    Recorder* old = AddRecorder("old");
    Recorder* doomed = AddRecorder("doomed");
    Application::StepFrame(0.02f);  // both start

    AddRecorder("fresh");  // awakens now, starts in the next frame
    old->destroysInUpdate = &doomed->GetGameObject();
    old->loadsInUpdate = 1;
    // Each routine runs to its wait inside StartRoutine, before the recorded frame begins, so only
    // its resumption appears in the list.
    old->StartRoutine(Note("routine after a fixed step", NextFixedStep()));
    old->StartRoutine(Note("routine after a frame", NextFrame()));
    old->StartRoutine(Note("routine at the end of the frame", EndOfFrame()));
    RecordEverySlot();
    g_frame.clear();

    Application::StepFrame(0.02f);  // exactly one fixed step
    // The absence of "fresh.FixedUpdate" matters: the fixed step comes before the start pass, and
    // an unstarted component gets none. "doomed.OnDestroy" comes before the scene load and is not
    // repeated with the old scene.
    EXPECT_EQ(g_frame, (std::vector<std::string>{
                           "hook Input",
                           "old.FixedUpdate", "doomed.FixedUpdate",
                           "hook FixedStep", "hook TriggerDispatch",
                           "routine after a fixed step",
                           "fresh.Start",
                           "old.Update", "doomed.Update", "fresh.Update",
                           "routine after a frame",
                           "hook Navigation", "hook Animation", "hook Tweens",
                           "old.LateUpdate", "doomed.LateUpdate", "fresh.LateUpdate",
                           "hook CameraBrain", "hook Render",
                           "routine at the end of the frame",
                           "hook EndOfFrame",
                           "doomed.OnDestroy",
                           "old.OnDestroy", "fresh.OnDestroy",  // the scene load: the old scene goes,
                           "next.Awake",                        // then the new one is built
                       }));

    g_frame.clear();
    Application::Reset();
    EXPECT_EQ(g_frame, (std::vector<std::string>{"hook Reset", "next.OnDestroy"}))
        << "reset hooks run before any object goes";
}

}  // namespace

SEASIDE_REGISTER(Recorder) {}

}  // namespace seaside
