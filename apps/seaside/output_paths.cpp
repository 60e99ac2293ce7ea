/*
 * Checks each given output path against what the run reads or keeps and returns the first clash as
 * a message. Two tests are combined: whether two names mean one file, and whether a resolved path
 * lies in a protected folder. Nothing is created or opened for writing, so it can run before any
 * output exists.
 */
#include "apps/seaside/output_paths.h"

#include <fmt/format.h>

#include <filesystem>

#include "apps/seaside/text_excerpt.h"

namespace seaside::app {
namespace {

namespace fs = std::filesystem;

// An output often does not exist yet, so weakly_canonical resolves the part that exists and tidies
// the rest; errors fall back to a purely textual clean-up instead of throwing.
fs::path Resolved(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) return fs::path(path).lexically_normal();
    fs::path canonical = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : canonical;
}

bool SameFile(const std::string& a, const std::string& b) {
    // Two options that were not given would otherwise resolve alike and count as a clash.
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    // Catches hard links, whose paths differ; it reports an error when the files do not exist, and
    // then the path comparison decides.
    if (fs::equivalent(a, b, ec) && !ec) return true;
    return Resolved(a) == Resolved(b);
}

// True when `path` lies somewhere below `folder`.
bool Inside(const fs::path& path, const fs::path& folder) {
    // Compares whole path elements, not characters: /a/bc is not inside /a/b, but /a/b/c is.
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    // Something must be left over, so the folder itself does not count as inside.
    return p != path.end();
}

// A copy set aside ("SaveData.damaged-1") or a temporary of the save or the preferences.
bool IsKeptCopy(const fs::path& output, const RunFiles& files) {
    if (output.parent_path() != Resolved(files.dataDirectory)) return false;
    const std::string name = output.filename().string();
    for (const std::string& kept : {files.save, files.preferences}) {
        const std::string prefix = fs::path(kept).filename().string() + ".";
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// `what` is copied into the result at once, so a caller may pass the c_str() of a temporary
// string.
std::string Problem(const RunFiles::Named& output, const char* what) {
    return fmt::format("{} {} is {}; write it somewhere else", output.option, Excerpt(output.path), what);
}

}  // namespace

std::string OutputPathProblem(const RunFiles& files) {
    for (std::size_t i = 0; i < files.outputs.size(); ++i) {
        const RunFiles::Named& output = files.outputs[i];
        if (output.path.empty()) continue;
        const fs::path resolved = Resolved(output.path);
        if (SameFile(output.path, files.save)) return Problem(output, "the game's save file");
        if (SameFile(output.path, files.preferences)) return Problem(output, "the game's preferences file");
        if (SameFile(output.path, files.dataDirectory))
            return Problem(output, "the data folder (it holds the lock of the running game)");
        if (IsKeptCopy(resolved, files)) return Problem(output, "a copy of the save or preferences kept in the data folder");
        if (Inside(resolved, Resolved(files.contentDirectory))) return Problem(output, "inside the content folder");
        for (const RunFiles::Named& input : files.inputs)
            if (SameFile(output.path, input.path))
                return Problem(output, fmt::format("the file read by {}", input.option).c_str());
        // Looking only at earlier outputs tests each pair once and never an output against itself.
        for (std::size_t j = 0; j < i; ++j)
            if (SameFile(output.path, files.outputs[j].path))
                return Problem(output, fmt::format("also written by {}", files.outputs[j].option).c_str());
    }
    return {};
}

}  // namespace seaside::app
