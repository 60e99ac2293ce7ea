// libFuzzer entry point of the save store target (fuzz/targets/save_store_target.h).
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets/save_store_target.h"

// Runs the save store check on one input: an empty verdict returns 0 so fuzzing continues, any
// other is printed and turned into an abort.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const seaside::fuzz::Verdict verdict =
        seaside::fuzz::SaveStoreLoad(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!verdict.empty()) {
        std::fprintf(stderr, "fuzz_save_store: %s\n", verdict.c_str());
        std::abort();
    }
    return 0;
}
