#pragma once
// World: one running game. It owns the objects' handles, the runtime (scenes, lifecycle, the frame's
// hooks), the clocks, the shared random stream, the routines, and the state of every engine module
// and game subsystem: the modules declared with SEASIDE_WORLD_MODULE, built in the order of
// WorldOrder when the world is built and destroyed in reverse when it goes. Application::Reset
// rebuilds the current world, so nothing of a run survives into the next.
//
// The facades (Application, Input::State(), PhysicsWorld::Get(), QuestSystem::Instance(), ...) read
// the calling thread's current world. Each thread has a default world, made on first use and current
// unless a World::Scope says otherwise; a World made by hand becomes current inside a Scope. Worlds
// share nothing: an object belongs to the world it was made in and is used only while that world is
// current, so two worlds may step side by side, one per thread.
//
// What stays process-wide is constant or a platform service: the type registry (filled by static
// initialisers), the module declarations, the installed file system, the log's sink and the
// background writer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace seaside {

class Runtime;
class RoutineScheduler;
class RandomStream;
class World;

namespace detail {
class HandleTable;
}

// The declared order of module state in a world: lower is built first and destroyed last, and
// hooks of one frame slot run in this order. An engine module takes the place of its module in the
// build graph. The game's state is scene components plus plain values (WorldLocal, WorldInstance);
// a game subsystem that needs hooks of its own would declare itself from Game on.
enum class WorldOrder : int {  // the order of the modules in engine/CMakeLists.txt
    Io = 100,
    Content = 200,
    Input = 300,
    Physics = 400,
    Navigation = 500,
    Animation = 600,
    Audio = 700,
    Tween = 800,
    Ui = 900,
    Render = 1000,
    Camera = 1100,
    Draw = 1200,
    Game = 10000,
};

constexpr WorldOrder operator+(WorldOrder order, int step) {
    return static_cast<WorldOrder>(static_cast<int>(order) + step);
}

namespace detail {
struct ModuleBox {
    virtual ~ModuleBox() = default;
    void* object = nullptr;
    std::size_t slot = 0;
};

template <class T>
struct TypedModuleBox final : ModuleBox {
    T value;
    TypedModuleBox() { object = &value; }
};

std::size_t NextWorldSlot();

struct WorldModuleDeclaration {
    WorldOrder order;
    const char* name;
    std::size_t slot;
    std::unique_ptr<ModuleBox> (*make)();
};
bool DeclareWorldModule(const WorldModuleDeclaration& declaration);

// The world current on this thread (null until the thread first asks for one).
extern constinit thread_local World* currentWorld;
World& MakeDefaultWorld();
}  // namespace detail

// The index of a kind of world state: constant for the process, the same in every world.
template <class T>
std::size_t WorldSlot() {
    static const std::size_t slot = detail::NextWorldSlot();
    return slot;
}

class World {
public:
    World();  // builds every declared module, in order
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The calling thread's current world.
    static World& Current() {
        World* world = detail::currentWorld;
        return world ? *world : detail::MakeDefaultWorld();
    }

    // Makes a world current on this thread for its lifetime; the previous one is current again after.
    class Scope {
    public:
        explicit Scope(World& world);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        World* _previous;
    };

    // Destroys everything the world holds (scenes and objects first, then modules in reverse order)
    // and builds it again: a fresh world at the same address. The handle table stays, so a handle of
    // the old world never reads as an object of the new one, and an object made outside any scene
    // (a test's asset) keeps its identity.
    void Rebuild();

    bool IsBuilt() const { return _random != nullptr; }
    bool HasHandles() const { return _handles != nullptr; }
    Runtime& GetRuntime() { return *_runtime; }
    RoutineScheduler& Routines() { return *_routines; }
    RandomStream& Random() { return *_random; }
    detail::HandleTable& Handles() { return *_handles; }

    // A declared module's state.
    template <class T>
    T& Module() {
        return *static_cast<T*>(_objects[WorldSlot<T>()]);
    }

    // Plain per-world values (a singleton's instance, a flag): value-initialised on first use,
    // destroyed with the world after its modules. Only for state with no hooks and no order.
    template <class T>
    T& Value() {
        const std::size_t slot = WorldSlot<T>();
        if (slot >= _objects.size()) Grow(slot + 1);
        if (!_objects[slot]) Adopt(slot, std::make_unique<detail::TypedModuleBox<T>>());
        return *static_cast<T*>(_objects[slot]);
    }

    // The names of the declared modules in the order they are built (docs, tests).
    static std::vector<const char*> DeclaredModules();

private:
    void Build();
    void TearDown();
    void TearDownKeepingHandles();  // with this world current
    void Grow(std::size_t size);
    void Adopt(std::size_t slot, std::unique_ptr<detail::ModuleBox> box);

    std::unique_ptr<detail::HandleTable> _handles;
    std::unique_ptr<RandomStream> _random;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<Runtime> _runtime;
    std::vector<void*> _objects;                            // by slot: modules and values
    std::vector<std::unique_ptr<detail::ModuleBox>> _boxes;  // in the order they were made
};

// Declares a module's state: one T in every world, built in the given order. At namespace scope in
// the module's .cpp: SEASIDE_WORLD_MODULE(PhysicsWorld, WorldOrder::Physics);
#define SEASIDE_WORLD_MODULE(Type, order)                                                          \
    [[maybe_unused]] static const bool seaside_world_module_declared_##Type =                      \
        ::seaside::detail::DeclareWorldModule({(order), #Type, ::seaside::WorldSlot<Type>(),       \
                                               []() -> std::unique_ptr<::seaside::detail::ModuleBox> { \
                                                   return std::make_unique<::seaside::detail::TypedModuleBox<Type>>(); \
                                               }})

}  // namespace seaside
