// Animation: many animators stepping one frame (the Animation slot), each fed its speed by id as a
// character's animation controller does, walking a cycle whose events call LeftStep and RightStep.
// allocs/iter counts heap allocations per iteration; per_animator is the time one animator costs.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

using namespace seaside;

namespace seaside {
// Measures one animation step for a crowd of animators. A two-layer controller is built once and
// given by address to every animator; the timed loop then sets the speed on each of them and runs
// one system update for all. The component here receives the walk cycle's events under the names
// it registers, so those names must match the ones in the Walk state.
class BenchSteps : public Component {
    SEASIDE_TYPE(BenchSteps, Component)
public:
    int steps = 0;
    void LeftStep() { ++steps; }
    void RightStep() { ++steps; }
};
SEASIDE_REGISTER(BenchSteps) {
    t.Method("LeftStep", &BenchSteps::LeftStep).Method("RightStep", &BenchSteps::RightStep);
}
}  // namespace seaside

namespace {

constexpr float Frame = 1.0f / 60.0f;

AnimatorTransition When(const char* to, const char* parameter, AnimatorConditionMode mode, float threshold) {
    AnimatorTransition t;
    t.to = to;
    AnimatorCondition c;
    c.parameter = parameter;
    c.mode = mode;
    c.threshold = threshold;
    t.conditions.push_back(c);
    return t;
}

// Idle and Walk on a base layer, a carry pose on a second layer: the shape of a character's controller.
void MakeWalkController(AnimatorController& controller) {
    AnimatorParameter speed;
    speed.name = "Speed";
    AnimatorParameter carrying;
    carrying.name = "Carrying";
    carrying.type = AnimatorParameterType::Bool;
    controller.SetParameters({speed, carrying});

    AnimatorState idle;
    idle.name = "Idle";
    idle.length = 2;
    idle.transitions.push_back(When("Walk", "Speed", AnimatorConditionMode::Greater, 0.1f));
    AnimatorState walk;
    walk.name = "Walk";
    walk.length = 0.8f;
    walk.events = {{0.25f, "LeftStep"}, {0.75f, "RightStep"}};
    // The benchmark feeds a speed of 2, which is not below 0.1, so this only exit from Walk stays
    // closed and the animators keep walking.
    walk.transitions.push_back(When("Idle", "Speed", AnimatorConditionMode::Less, 0.1f));
    AnimatorLayer base;
    base.name = "Base";
    base.states = {idle, walk};

    AnimatorState free;
    free.name = "Free";
    free.transitions.push_back(When("Carry", "Carrying", AnimatorConditionMode::If, 0));
    AnimatorState carry;
    carry.name = "Carry";
    carry.transitions.push_back(When("Free", "Carrying", AnimatorConditionMode::IfNot, 0));
    AnimatorLayer arms;
    arms.name = "Arms";
    arms.states = {free, carry};
    controller.SetLayers({base, arms});
    // Comes last, once both the parameters and the layers are in place.
    controller.Prepare();
}

void BM_AnimatorsStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Application::Reset();
    Log::SetConsoleEnabled(false);
    SceneManager::CreateScene("bench");
    AnimatorController controller;
    MakeWalkController(controller);
    std::vector<Animator*> animators;
    for (int i = 0; i < count; ++i) {
        GameObject* character = GameObject::Create("Character");
        character->AddComponent<BenchSteps>();
        animators.push_back(character->AddComponent<Animator>());
        animators.back()->SetRuntimeAnimatorController(&controller);
        // Staggers the starts over 17 offsets, so the step events do not all fall in the same
        // frame: animator 20 starts at 3/17, about 0.18.
        animators.back()->Play("Walk", 0, static_cast<float>(i % 17) / 17.0f);
    }
    // Hashed once here, so the loop passes an id and no string.
    const int speed = Animator::StringToHash("Speed");
    AnimationSystem& system = AnimationSystem::Get();
    // One update outside the measurement keeps first-step work out of the time and the allocation
    // count.
    system.Update(Frame);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        for (Animator* animator : animators) animator->SetFloat(speed, 2.0f);
        system.Update(Frame);
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    // The library multiplies count by the iterations, divides by the time and inverts the result:
    // 1,000 animators at 50 microseconds per iteration give 50 nanoseconds each.
    state.counters["per_animator"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Runs while the local controller still exists, because the animators were given its address.
    Application::Reset();
}
BENCHMARK(BM_AnimatorsStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
