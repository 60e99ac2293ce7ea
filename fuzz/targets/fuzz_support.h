#pragma once
// What every fuzz target shares: a scratch folder per process, whole-file reads and writes, and the
// verdict type. A target returns an empty Verdict when its oracle holds, or the broken invariant;
// the libFuzzer entry points abort on it, the regression replay test reports it as a failure.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/data_directory.h"
#include "engine/io/json.h"
#include "engine/io/preference_store.h"

namespace seaside::fuzz {

using Verdict = std::string;  // empty: the invariant held

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder of this process under the temporary directory, emptied on every Fresh() call and removed
// at exit. Targets keep all their files in it, so runs in parallel never meet.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& label) {
        std::string pattern = (fs::temp_directory_path() / ("seaside-fuzz-" + label + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // An empty sub-folder (removed first if it exists).
    fs::path Fresh(const std::string& name) const {
        const fs::path folder = _path / name;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::create_directories(folder);
        return folder;
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Names in a folder that start with a prefix, sorted.
inline std::vector<std::string> NamesStartingWith(const fs::path& folder, std::string_view prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Comparing, copying and writing a JSON tree recurse once per level: the oracles do so only for
// trees up to this deep, so that a target never overflows the stack on its own.
inline constexpr std::size_t MaxComparedDepth = 1000;

// How deeply a tree nests (a scalar is 0, [] is 1), counted without recursion.
inline std::size_t JsonDepth(const Json& root) {
    std::size_t deepest = 0;
    std::vector<std::pair<const Json*, std::size_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const Json& child : *node) stack.push_back({&child, depth + 1});
    }
    return deepest;
}

// A quiet world pointed at a data folder, as a fresh launch of the game sees it.
inline void FreshLaunch(const fs::path& dataFolder) {
    Log::SetConsoleEnabled(false);
    Application::Reset();
    DataDirectory::SetCommandLineOverride(dataFolder.string());
    PreferenceStore::Reset();
}

// Leaves nothing behind that the next test or input could see.
inline void TearDownWorld() {
    Application::Reset();
    DataDirectory::ClearCommandLineOverride();
    PreferenceStore::Reset();
}

}  // namespace seaside::fuzz
