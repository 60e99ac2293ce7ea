// libFuzzer entry point of the content file target (fuzz/targets/content_file_target.h).
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets/content_file_target.h"

// Hands one raw input to the content file check; a non-empty verdict is printed and then aborts
// the process, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const seaside::fuzz::Verdict verdict =
        seaside::fuzz::ContentFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!verdict.empty()) {
        std::fprintf(stderr, "fuzz_content_file: %s\n", verdict.c_str());
        std::abort();
    }
    return 0;
}
