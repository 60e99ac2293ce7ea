// Content loading at a realistic size: a generated content directory whose gameplay scene holds
// about 500 objects and 1500 components (plain objects, prefab instances with overrides, references
// by path and to shared assets, wired calls). Reports the time of the start scene followed by the
// gameplay scene, with prefab templates and assets cached (warm) and rebuilt (cold), of a full
// validation, and of a validation followed by the launch. allocs/iter counts heap allocations.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "alloc_counter.h"
#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/wired_event.h"

namespace seaside::bench_content {

// Generates a directory of JSON scenes, a prefab and assets under the system's temporary path,
// then times loading and validating it. Small builder functions return component entries, which
// the prefab and scene builders assemble; one static object writes the files and removes them at
// exit. All benchmarks read that same directory through the content, scene and validation calls.
// The type, field and method names registered at the end must match the strings the builders
// write.
class BenchResource : public Asset {
    SEASIDE_TYPE(BenchResource, Asset)

public:
    std::string _id;
    int _amount = 0;
};

// Covers the plain field kinds: number, vector, text and a shared asset. No builder writes _count;
// it changes only through Nudge, the method the wired calls name.
class BenchMover : public Component {
    SEASIDE_TYPE(BenchMover, Component)

public:
    float _speed = 1;
    int _count = 0;
    Vector3 _offset{0, 0, 0};
    std::string _label;
    Ref<BenchResource> _resource;
    void Nudge() { ++_count; }
};

// Holds one reference of each kind to resolve: an object, a component, a transform, a list of
// assets and a wired call.
class BenchLink : public Component {
    SEASIDE_TYPE(BenchLink, Component)

public:
    Ref<GameObject> _target;
    Ref<BenchMover> _mover;
    Ref<Transform> _anchor;
    std::vector<Ref<BenchResource>> _costs;
    WiredEvent<> _onTrigger;
};

// Keeps its object alive across the change from the start scene to the gameplay scene, so the
// benchmark has to destroy it separately between iterations.
class BenchKeeper : public Component {
    SEASIDE_TYPE(BenchKeeper, Component)

public:
    void Awake() override { DontDestroyOnLoad(gameObject()); }
};

// These sizes give the totals. An area has 1 + 20 + 5 * 5 = 46 objects, so ten areas and 40 props
// make 500. Its components are 2 + 20 * 3 + 5 * 16 = 142, so with two on each prop the total is
// 1,500. Changing a constant changes what the results can be compared with.
constexpr int Areas = 10;
constexpr int SpotsPerArea = 20;
constexpr int StallsPerArea = 5;
constexpr int Resources = 20;

std::string ResourcePath(int i) {
    return "assets/resources/r" + std::to_string(i) + ".json";
}

// The seed varies the values in a repeatable way, and the remainder keeps the asset index within
// the generated files. Seed 23 gives speed 3.5, offset (2, 1, 3) and resource r3.
Json Mover(int seed) {
    return {{"type", "BenchMover"},
            {"fields",
             {{"_speed", 1.5 + seed % 7},
              {"_offset", {seed % 3, 1, seed % 5}},
              {"_label", "mover " + std::to_string(seed)},
              {"_resource", "asset:" + ResourcePath(seed % Resources)}}}};
}

// The target path is used twice, once for an object field and once for a transform field, while
// the mover path names a component after '#'. The two costs wrap around the asset list: seed 19
// uses r19 and r0.
Json Link(const std::string& target, const std::string& mover, int seed) {
    return {{"type", "BenchLink"},
            {"fields",
             {{"_target", target},
              {"_mover", mover},
              {"_anchor", target},
              {"_costs",
               {"asset:" + ResourcePath(seed % Resources), "asset:" + ResourcePath((seed + 1) % Resources)}},
              {"_onTrigger", {{{"target", mover}, {"method", "Nudge"}}}}}}};
}

Json Vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

// A stall: a root and four parts, 16 components, with references inside the prefab.
Json StallPrefab() {
    Json parts = Json::array();
    for (int p = 0; p < 4; ++p) {
        const std::string name = "Part" + std::to_string(p);
        // Every part refers to Part0 and up to the root's mover, so Part0 refers to itself; the
        // root in turn refers down to Part3 and Part1.
        parts.push_back(
            {{"name", name},
             {"transform", {{"localPosition", Vec(p, 0, 0)}}},
             {"components",
              {Mover(p), Link("/Stall/Part0", "/Stall#BenchMover", p), {{"type", "BenchMover"}}}}});
    }
    return {{"root",
             {{"name", "Stall"},
              {"components",
               {Mover(9),
                Link("/Stall/Part3", "/Stall/Part1#BenchMover", 9),
                {{"type", "BenchMover"}},
                {{"type", "BenchMover"}}}},
              {"children", parts}}}};
}

Json GameplayScene() {
    Json objects = Json::array();
    for (int a = 0; a < Areas; ++a) {
        const std::string area = "Area" + std::to_string(a);
        Json children = Json::array();
        for (int s = 0; s < SpotsPerArea; ++s) {
            // Seeds run on across areas: spot 5 of area 2 has seed 45 and so uses resource r5. The
            // last spot wraps to Spot0, which makes its link the one backward reference.
            const int seed = a * SpotsPerArea + s;
            // Each spot links to the next one, a forward reference within the area.
            const std::string next = "/" + area + "/Spot" + std::to_string((s + 1) % SpotsPerArea);
            children.push_back(
                {{"name", "Spot" + std::to_string(s)},
                 {"layer", s % 32},
                 {"transform", {{"localPosition", Vec(s, 0, a)}, {"localRotation", Vec(0, s * 15.0f, 0)}}},
                 {"components",
                  {Mover(seed),
                   Link(next, next + "#BenchMover", seed),
                   {{"type", "BenchMover"}, {"enabled", false}}}}});
        }
        for (int k = 0; k < StallsPerArea; ++k) {
            // The override path starts below the instance's root, without the stall's name. Stall2
            // sets a speed of 6 on Part2, where the prefab writes 3.5.
            children.push_back({{"prefab", "prefabs/stall.json"},
                                {"name", "Stall" + std::to_string(k)},
                                {"transform", {{"localPosition", Vec(k * 3.0f, 0, 10)}}},
                                {"overrides", {{"Part2#BenchMover", {{"_speed", 4 + k}}}}}});
        }
        // The area's own link points at a part inside a prefab instance, a path that exists only
        // once the stall has been expanded.
        objects.push_back(
            {{"name", area},
             {"components",
              {Mover(a), Link("/" + area + "/Stall0/Part1", "/" + area + "/Spot3#BenchMover", a)}},
             {"children", children}});
    }
    for (int i = 0; i < 40; ++i)
        objects.push_back({{"name", "Prop" + std::to_string(i)}, {"components", {Mover(i), Mover(i + 1)}}});
    return {{"objects", objects}};
}

Json StartScene() {
    Json managers = Json::array();
    for (int i = 0; i < 12; ++i)
        managers.push_back(
            {{"name", "Manager" + std::to_string(i)}, {"components", {Mover(i), Mover(i + 1)}}});
    // Persistent carries the keeper, so it and its 12 managers outlive this scene; Splash has no
    // keeper and goes with it.
    return {{"objects",
             {{{"name", "Persistent"}, {"components", {{{"type", "BenchKeeper"}}}}, {"children", managers}},
              {{"name", "Splash"}, {"components", {Mover(0)}}}}}};
}

// Owns the directory: it is written in the constructor and deleted in the destructor.
class GeneratedContent {
public:
    GeneratedContent() {
        dir = (std::filesystem::temp_directory_path() / "seaside_bench_content").string();
        // Clears what an interrupted run may have left, so old files do not mix with the new ones.
        std::filesystem::remove_all(dir);
        // The order matters: the benchmarks load the start scene as index 0 and the gameplay scene
        // as index 1.
        Write("build.json", {{"scenes", {"scenes/start.json", "scenes/gameplay.json"}}});
        Write("scenes/start.json", StartScene());
        Write("scenes/gameplay.json", GameplayScene());
        Write("prefabs/stall.json", StallPrefab());
        for (int i = 0; i < Resources; ++i)
            Write(ResourcePath(i), {{"type", "BenchResource"},
                                    {"fields", {{"_id", "r" + std::to_string(i)}, {"_amount", i}}}});
    }
    ~GeneratedContent() { std::filesystem::remove_all(dir); }
    std::string dir;

private:
    void Write(const std::string& path, const Json& json) const {
        const std::filesystem::path full = std::filesystem::path(dir) / path;
        // Opening an output stream does not create directories, so the parents are made first. The
        // stream is a temporary and closes at the end of its statement.
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << json.dump(2);
    }
};

// The files are written on the first call and shared by every later one; the static object removes
// them at program exit.
const GeneratedContent& Generated() {
    static GeneratedContent content;
    return content;
}

// Counts the active scene only, so the persistent objects are left out. It must run while the
// gameplay scene is still loaded.
void CountGameplay(benchmark::State& state) {
    std::size_t objects = 0, components = 0;
    for (const auto& object : SceneManager::ActiveScene()->Objects()) {
        ++objects;
        components += object->Components().size() - 1;  // the transform is not counted
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["components"] = static_cast<double>(components);
}

// Without this, every iteration would leave another Persistent root with its 12 managers behind.
void DestroyPersistent() {
    for (GameObject* root : SceneManager::PersistentScene().RootObjects()) DestroyImmediate(root);
}

void LoadStartThenGameplay(benchmark::State& state, bool cold) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    std::vector<ContentError> errors;
    if (!Content::Open(Generated().dir, errors)) {
        state.SkipWithError(ContentErrors::Join(errors).c_str());
        return;
    }
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        // The second load is tried only if the first succeeded.
        if (!SceneManager::LoadScene(0) || !SceneManager::LoadScene(1)) {
            state.SkipWithError("a scene failed to build");
            break;
        }
        // Pausing stops the clock but not the allocation counter, so allocs/iter also covers the
        // cleanup below.
        state.PauseTiming();
        DestroyPersistent();
        // Dropping the cached templates and assets makes the next iteration rebuild them; the warm
        // variant keeps them.
        if (cold) Content::Clear();
        state.ResumeTiming();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    CountGameplay(state);
    Application::Reset();
    Content::Close();
}

void BM_LoadStartThenGameplayWarm(benchmark::State& state) {
    LoadStartThenGameplay(state, false);
}
BENCHMARK(BM_LoadStartThenGameplayWarm)->Unit(benchmark::kMillisecond);

void BM_LoadStartThenGameplayCold(benchmark::State& state) {
    LoadStartThenGameplay(state, true);
}
BENCHMARK(BM_LoadStartThenGameplayCold)->Unit(benchmark::kMillisecond);

void BM_ValidateContent(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    std::size_t found = 0;
    // Keeps the error count of the last run, which is checked once the loop is over.
    for (auto _ : state) found = ValidateContent(Generated().dir).size();
    if (found != 0) state.SkipWithError("the generated content does not validate");
    Application::Reset();
}
BENCHMARK(BM_ValidateContent)->Unit(benchmark::kMillisecond);

// What the runner does at start: check the whole directory, then open it and create the start scene
// followed by the gameplay scene. The scenes validation built (and checked) are the ones the launch
// uses, so each scene is built once.
void BM_ValidateThenLaunch(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    SEASIDE_COUNT_ALLOCS_BEGIN();
    for (auto _ : state) {
        if (!ValidateContent(Generated().dir).empty()) {
            state.SkipWithError("the generated content does not validate");
            break;
        }
        std::vector<ContentError> errors;
        // The steps run in order and stop at the first failure, so no scene is loaded from a
        // directory that did not open.
        if (!Content::Open(Generated().dir, errors) || !SceneManager::LoadScene(0) || !SceneManager::LoadScene(1)) {
            state.SkipWithError("the generated content does not launch");
            break;
        }
        state.PauseTiming();
        // Counted before the reset, which takes the scene away. Closing the content as well makes
        // the next iteration launch from the start again.
        CountGameplay(state);
        Application::Reset();
        Content::Close();
        state.ResumeTiming();
    }
    SEASIDE_COUNT_ALLOCS_END(state);
    // A break leaves the loop before its own cleanup, so the reset and the close are repeated here
    // for that case.
    Application::Reset();
    Content::Close();
}
BENCHMARK(BM_ValidateThenLaunch)->Unit(benchmark::kMillisecond);

}  // namespace seaside::bench_content

namespace seaside {
using namespace seaside::bench_content;
SEASIDE_REGISTER(BenchResource) {
    t.Field("_id", &BenchResource::_id).Field("_amount", &BenchResource::_amount);
}
// Nudge has to be registered as a method because the wired calls in the JSON refer to it by name.
SEASIDE_REGISTER(BenchMover) {
    t.Field("_speed", &BenchMover::_speed)
        .Field("_count", &BenchMover::_count)
        .Field("_offset", &BenchMover::_offset)
        .Field("_label", &BenchMover::_label)
        .Field("_resource", &BenchMover::_resource)
        .Method("Nudge", &BenchMover::Nudge);
}
SEASIDE_REGISTER(BenchLink) {
    t.Field("_target", &BenchLink::_target)
        .Field("_mover", &BenchLink::_mover)
        .Field("_anchor", &BenchLink::_anchor)
        .Field("_costs", &BenchLink::_costs)
        .Field("_onTrigger", &BenchLink::_onTrigger);
}
// There are no fields to register, but the start scene names this type in its JSON, so the type
// itself must be known.
SEASIDE_REGISTER(BenchKeeper) {}
}  // namespace seaside
