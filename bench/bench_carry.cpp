// Carried objects under load.
// - ThousandObjectsFlyIntoStacks: 1,000 banknotes received by 10 piles at once, then the one frame
//   in which all of them fly. Reported: time per frame and heap allocations in it (must be 0 once
//   the pool, the piles and the tween storage have reached their working size).
// - SwayingStackOf200: the per-frame work of a swaying pile of 200 resting banknotes whose carrier
//   runs (the sway source's step and the pile's shift step).
// - UnlockSpotPaysOut10000: a spot drawing 10,000 banknotes from a source, frame by frame, each
//   flying in and going back to the pool. Reported: time per banknote.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/tween/tweening.h"
#include "game/carry/money_stacks.h"
#include "game/carry/object_stack_shift_source.h"
#include "game/economy/money_source.h"

using namespace seaside;

// Each benchmark builds a fresh world around a banknote pool, adds its piles or its spot, and
// tears the world down at the end. Two of them advance whole application frames, while the swaying
// pile has its two steps called directly. Preparation inside a loop runs with the timer paused.
// The component here gives the sway source a constant intensity of 1.
class BenchRunning : public ShiftIntensitySource {
    SEASIDE_TYPE(BenchRunning, ShiftIntensitySource)

public:
    float ShiftIntensity() const override { return 1.0f; }
};
SEASIDE_REGISTER(BenchRunning) {}

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

void FreshWorld() {
    Log::SetConsoleEnabled(false);
    // Tweens go before the reset, so none is left running on objects of the previous world.
    Tweening::KillAll();
    Application::Reset();
    Tweening::SetCapacity(4096, 2048);
    SceneManager::CreateScene("bench");
    GameObject* poolObject = GameObject::Create("MoneyPool");
    // The pool object stays inactive until its template is set, so activating it at the end finds
    // the pool fully wired.
    poolObject->SetActive(false);
    GameObject* banknote = GameObject::Create("Banknote", &poolObject->GetTransform());
    // The template has its own inactive flag, so activating its parent below does not activate it.
    banknote->SetActive(false);
    banknote->AddComponent<MoneyObject>()->SetValue(10);
    auto* pool = poolObject->AddComponent<MoneyObjectPool>();
    pool->SetTemplate(banknote->GetComponent<MoneyObject>());
    poolObject->SetActive(true);
}

void TearDownWorld() {
    Tweening::KillAll();
    Application::Reset();
}

void ThousandObjectsFlyIntoStacks(benchmark::State& state) {
    FreshWorld();
    std::vector<MoneyStack*> piles;
    for (int i = 0; i < 10; ++i) {
        GameObject* pile = GameObject::Create("Pile");
        pile->GetTransform().SetPosition({static_cast<float>(i) * 3.0f, 0, 0});
        piles.push_back(pile->AddComponent<MoneyStack>());
    }
    GlobalObjectPool<MoneyObject>* pool = MoneyObjectPool::GetPool();
    std::uint64_t frameAllocations = 0;
    // A timed round expects the timer paused on entry and leaves it paused; only the single frame
    // between resume and pause is measured.
    auto round = [&](bool timed) {
        for (int i = 0; i < 1000; ++i) {
            MoneyObject* note = pool->GetObject();
            note->GetTransform().SetPosition({0, 5, -5});
            // Deals the notes out in turn, 100 to a pile: notes 0, 10, 20 and so on go to pile 0.
            piles[static_cast<std::size_t>(i % 10)]->ReceiveObject(note);
        }
        if (timed) {
            const std::uint64_t before = bench::AllocationCount();
            state.ResumeTiming();
            Application::StepFrame(FrameTime);
            state.PauseTiming();
            frameAllocations += bench::AllocationCount() - before;
        } else {
            Application::StepFrame(FrameTime);
        }
        // 70 frames of 1/60 second are about 1.17 seconds of game time, run untimed.
        for (int f = 0; f < 70; ++f) Application::StepFrame(FrameTime);  // every flight lands
        // The notes go back so that the next round can draw its 1,000 from the pool.
        for (MoneyStack* pile : piles)
            for (const Ref<MoneyObject>& note : pile->GetEveryObject()) note->ReturnToPool();
    };
    round(false);  // warm-up: the pool, the piles' lists and the tween storage reach their size
    for (auto _ : state) {
        // The loop body starts with the timer running, so it is paused for the round and resumed
        // before the next iteration.
        state.PauseTiming();
        round(true);
        state.ResumeTiming();
    }
    // The warm-up round adds nothing to the sum: 40 allocations over 20 timed rounds would report
    // 2.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations) / static_cast<double>(state.iterations()));
    TearDownWorld();
}
// The count is fixed because each round times one frame but runs 70 more untimed; a count chosen
// from the timed part alone would take far longer.
BENCHMARK(ThousandObjectsFlyIntoStacks)->Unit(benchmark::kMicrosecond)->Iterations(20);

void SwayingStackOf200(benchmark::State& state) {
    FreshWorld();
    GameObject* back = GameObject::Create("Back");
    back->SetActive(false);
    auto* stack = back->AddComponent<ShiftedMoneyStack>();
    auto* sway = back->AddComponent<ObjectStackShiftSource>();
    sway->SetIntensitySource(back->AddComponent<BenchRunning>());
    sway->SetShiftJoint(&GameObject::Create("Joint", &back->GetTransform())->GetTransform());
    // Activated only after the source has its intensity and its joint.
    back->SetActive(true);
    std::vector<MoneyObject*> notes;
    for (int i = 0; i < 200; ++i) notes.push_back(MoneyObjectPool::GetPool()->GetObject());
    stack->InitializeWithObjects(notes);
    Application::StepFrame(FrameTime);
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        // Called directly instead of through a frame step, which keeps the rest of the frame's
        // work out of the result.
        sway->Update();
        stack->ShiftObjects();
        benchmark::DoNotOptimize(notes.back()->GetTransform().LocalPosition());
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    TearDownWorld();
}
BENCHMARK(SwayingStackOf200)->Unit(benchmark::kMicrosecond);

void UnlockSpotPaysOut10000(benchmark::State& state) {
    constexpr int Banknotes = 10000;
    FreshWorld();
    Resource money;
    GameObject* player = GameObject::Create("Player");
    auto* source = player->AddComponent<MoneySource>();
    source->SetResource(&money);
    GameObject* spot = GameObject::Create("Spot");
    spot->GetTransform().SetPosition({0, 0, 3});
    spot->SetActive(false);
    auto* collector = spot->AddComponent<MoneyCollector>();
    collector->SetFlight(0.1f, 1.0f);
    collector->SetCollectTiming(0.0f, 0.0f);
    collector->SetDesiredValueByTime(AnimationCurve::Linear(0, 1, 1, 1));
    collector->SetNeededValue(Banknotes);
    // Every iteration reuses this spot, so it must not switch itself off once it is paid.
    Registry::SetField(*collector, "_deactivateSelfIfCollected", false);
    spot->SetActive(true);
    for (auto _ : state) {
        state.PauseTiming();
        // Progress and money are both set again, so each iteration pays the full amount.
        collector->Initialize(0, false);
        money.SetAmount(Banknotes);
        collector->BeginCollecting(source);
        state.ResumeTiming();
        // The limit of 20,000 frames ends the loop even if the spot is never paid; the check below
        // then reports an error.
        for (int frame = 0; frame < 2 * Banknotes && !collector->IsCollected(); ++frame)
            Application::StepFrame(FrameTime);
        state.PauseTiming();
        if (!collector->IsCollected()) state.SkipWithError("the spot was not paid");
        collector->EndCollecting(source);
        state.ResumeTiming();
    }
    // This kind of rate does not multiply by the iterations, so the code does: 60 milliseconds
    // over 3 iterations give 60 ms / 30,000, or 2 microseconds.
    state.counters["per_banknote"] = benchmark::Counter(static_cast<double>(Banknotes) * state.iterations(),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    TearDownWorld();
}
BENCHMARK(UnlockSpotPaysOut10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
