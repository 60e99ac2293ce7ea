#include "engine/core/world.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/core/handle_table.h"
#include "engine/core/runtime.h"
#include "engine/math/random.h"
#include "engine/math/random_stream.h"
#include "engine/time/routine_scheduler.h"

namespace seaside {
namespace detail {

constinit thread_local World* currentWorld = nullptr;

namespace {
// Filled by static initialisers, read-only afterwards.
std::vector<WorldModuleDeclaration>& Declarations() {
    static std::vector<WorldModuleDeclaration> declarations;
    return declarations;
}

// The declarations in build order. Two modules in one place would be built in an order nobody
// chose: that is a programming error, reported once at the first build.
const std::vector<WorldModuleDeclaration>& InBuildOrder() {
    static const std::vector<WorldModuleDeclaration> ordered = [] {
        std::vector<WorldModuleDeclaration> list = Declarations();
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a.order < b.order; });
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (list[i].order != list[i - 1].order) continue;
            std::fprintf(stderr, "World modules %s and %s declare the same place in the build order\n",
                         list[i - 1].name, list[i].name);
            std::abort();
        }
        return list;
    }();
    return ordered;
}

// Points this thread's inline lookups (handles, the shared random stream) at a world, or at none.
void Bind(World* world) {
    currentWorld = world;
    if (world && world->HasHandles()) {
        world->Handles().Publish();
    } else {
        handleSlots = nullptr;
        handleSlotCount = 0;
    }
    // Mid-build or mid-teardown a world may have handles but no stream yet (or any more).
    Random::Internal::Bind(world && world->IsBuilt() ? &world->Random() : nullptr);
}
}  // namespace

std::size_t NextWorldSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

bool DeclareWorldModule(const WorldModuleDeclaration& declaration) {
    Declarations().push_back(declaration);
    return true;
}

World& MakeDefaultWorld() {
    // Each thread's default world lives as long as the process: objects may be torn down late.
    thread_local World* world = nullptr;
    if (!world) world = new World();
    Bind(world);
    return *world;
}

}  // namespace detail

World::World() { Build(); }

World::~World() { TearDown(); }

World::Scope::Scope(World& world) : _previous(detail::currentWorld) { detail::Bind(&world); }

World::Scope::~Scope() { detail::Bind(_previous); }

void World::Rebuild() {
    if (_runtime) {
        const Scope scope(*this);
        TearDownKeepingHandles();
    }
    Build();
}

std::vector<const char*> World::DeclaredModules() {
    std::vector<const char*> names;
    for (const auto& declaration : detail::InBuildOrder()) names.push_back(declaration.name);
    return names;
}

void World::Build() {
    if (!_handles) _handles = std::make_unique<detail::HandleTable>();
    _random = std::make_unique<RandomStream>();
    const Scope scope(*this);  // modules plug into this world's frame as they are built
    _routines = std::make_unique<RoutineScheduler>();
    _runtime = std::make_unique<Runtime>();
    for (const auto& declaration : detail::InBuildOrder()) {
        if (declaration.slot >= _objects.size()) Grow(declaration.slot + 1);
        Adopt(declaration.slot, declaration.make());
    }
}

void World::TearDown() {
    if (!_runtime) return;
    const Scope scope(*this);
    TearDownKeepingHandles();
    _handles.reset();
}

void World::TearDownKeepingHandles() {
    _runtime->DestroyEverything();  // components go while the modules they use still stand
    // In reverse order of making. A slot reads as empty before its state goes, so a destructor that
    // reaches for a value already gone gets a fresh one, destroyed in its turn.
    while (!_boxes.empty()) {
        std::unique_ptr<detail::ModuleBox> box = std::move(_boxes.back());
        _boxes.pop_back();
        _objects[box->slot] = nullptr;
        box.reset();
    }
    _objects.clear();
    _runtime.reset();
    _routines.reset();
    _random.reset();
}

void World::Grow(std::size_t size) {
    if (_objects.size() < size) _objects.resize(size, nullptr);
}

void World::Adopt(std::size_t slot, std::unique_ptr<detail::ModuleBox> box) {
    _objects[slot] = box->object;
    box->slot = slot;
    _boxes.push_back(std::move(box));
}

}  // namespace seaside
