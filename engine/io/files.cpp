/*
 * Turns the status results of the current file system and the atomic writer into logged errors and
 * plain return values. Report() is the common exit for the calls that can fail, so the lower layer
 * needs no logging. The path helpers at the end work on the text alone and never touch the disk.
 */
#include "engine/io/files.h"

#include "engine/core/log.h"
#include "engine/io/atomic_write.h"
#include "engine/io/file_system.h"

namespace seaside::Files {
namespace {

// The message is only built on failure: successful calls allocate nothing here.
bool Report(const IoStatus& status, std::string_view verb, std::string_view path) {
    if (!status)
        Log::Error(std::string(verb).append(" ").append(path).append(" failed: ").append(status.error));
    return status.ok;
}

}  // namespace

bool Exists(const std::string& path) {
    // Not passed through Report(): a missing file is an ordinary answer here, not an error.
    return CurrentFileSystem().Exists(path);
}

std::optional<std::string> ReadText(const std::string& path) {
    std::string text;
    // A partly read text is dropped with the failure, so callers never see a truncated file.
    if (!Report(CurrentFileSystem().ReadAll(path, text), "Reading", path)) return std::nullopt;
    return text;
}

bool WriteText(const std::string& path, std::string_view text) {
    return Report(WriteFileAtomically(CurrentFileSystem(), path, text), "Writing", path);
}

bool Delete(const std::string& path) {
    return Report(CurrentFileSystem().Remove(path), "Deleting", path);
}

bool Move(const std::string& from, const std::string& to) {
    return Report(CurrentFileSystem().Rename(from, to), "Moving", from);
}

bool CreateDirectories(const std::string& path) {
    return Report(CurrentFileSystem().CreateDirectories(path), "Creating folder", path);
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view label) {
    const std::string stem = path + "." + std::string(label) + "-";
    // With "SaveData.damaged-1" present, n = 1 is skipped and the file becomes
    // "SaveData.damaged-2".
    for (int n = 1; n < 1000000; ++n) {
        std::string aside = stem + std::to_string(n);
        if (Exists(aside)) continue;
        // Gives up at the first failed move instead of trying higher numbers; Move() has logged
        // the reason.
        if (!Move(path, aside)) return std::nullopt;
        return aside;
    }
    Log::Error("Moving " + path + " aside failed: every " + stem + "<n> is taken");
    return std::nullopt;
}

std::string Combine(std::string_view first, std::string_view second) {
    if (first.empty() || (!second.empty() && second.front() == '/')) return std::string(second);
    // Returned as it is, so Combine("a", "") gives "a" and not "a/".
    if (second.empty()) return std::string(first);
    std::string path(first);
    if (path.back() != '/') path.push_back('/');
    path.append(second);
    return path;
}

std::string DirectoryOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // Without this case "/c.txt" would give an empty string, which means the working folder and
    // not the root.
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string FileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A path ending in a slash, such as "a/b/", has an empty file name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace seaside::Files
