// A child program for the save crash test: it loads the save in the given data directory, says
// "ready" on its standard output, then writes one new state after another, alternating background
// and immediate writes, until it is killed (or a minute has passed, so it never outlives a test
// that died).
//
//   seaside_save_crash_child <data directory>
//
// Only built as its own program (the define comes from its CMakeLists.txt).
#ifdef SEASIDE_SAVE_CRASH_CHILD_PROGRAM

#include <chrono>
#include <cstdio>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/io/data_directory.h"
#include "game/persistence/internal_save_handler.h"
#include "save_crash_states.h"

using namespace seaside;

namespace {

void CreateSaveStore() {
    SceneManager::CreateScene("crash", [](Scene&) {
        auto* store = GameObject::Create("store")->AddComponent<InternalSaveHandler>();
        Registry::SetField(*store, "_dbVersionCode", std::string(crash_child::VersionCode));
        return true;
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data directory>\n", argv[0]);
        return 2;
    }
    Log::SetConsoleEnabled(false);
    DataDirectory::SetCommandLineOverride(argv[1]);
    CreateSaveStore();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int step = InternalSaveHandler::Download<int>("step");
    while (std::chrono::steady_clock::now() < deadline) {
        ++step;
        const Json state = crash_child::State(step);
        for (const auto& [key, value] : state.items()) InternalSaveHandler::Upload(key, value);
        // A background write is left running while the next state is built; the immediate write
        // after it waits for it, so the states land in order.
        if (step % 2 == 0) {
            InternalSaveHandler::SaveToStorageAsync();
        } else if (!InternalSaveHandler::SaveToStorage()) {
            return 1;
        }
    }
    InternalSaveHandler::WaitForBackgroundWrite();
    return 0;
}

#endif  // SEASIDE_SAVE_CRASH_CHILD_PROGRAM
