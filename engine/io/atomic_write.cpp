/*
 * Replaces a file through the FileSystem interface by way of a temporary beside it. Each step runs
 * only if the one before succeeded, and the first failure is returned after the temporary has been
 * removed. MakeTemporaryPath and IsTemporaryOf must agree on the name format, because cleanup
 * deletes whatever the latter accepts.
 */
#include "engine/io/atomic_write.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/io/files.h"

namespace seaside {
namespace {

constexpr std::string_view TemporaryMarker = ".tmp-";

bool AllDigits(std::string_view text) {
    // Empty text is refused, so a name lacking either number is not taken for a temporary.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Strays of earlier, interrupted writes of the same target. Failing to list or delete them is
// harmless: they never stand in for the target.
void RemoveStaleTemporaries(FileSystem& fileSystem, const std::string& directory,
                            std::string_view targetName) {
    std::vector<std::string> names;
    if (!fileSystem.ListDirectory(directory, names)) return;
    for (const std::string& name : names) {
        if (IsTemporaryOf(name, targetName)) fileSystem.Remove(Files::Combine(directory, name));
    }
}

// Closes and deletes the temporary after a failed step; the target is untouched.
IoStatus Abandon(FileSystem& fileSystem, FileSystem::Handle* handle, const std::string& temporary,
                 IoStatus failure) {
    // A null handle means that Close was already called, so it is not closed twice.
    if (handle) fileSystem.Close(*handle);
    fileSystem.Remove(temporary);
    return failure;
}

}  // namespace

std::string MakeTemporaryPath(const std::string& path) {
    static std::atomic<unsigned long long> counter{0};
    // The process id separates processes and the counter separates calls within one. Only
    // uniqueness matters, so relaxed ordering is enough.
    const unsigned long long n = counter.fetch_add(1, std::memory_order_relaxed);
    std::string temporary = path;
    temporary.append(TemporaryMarker)
        .append(std::to_string(static_cast<long long>(::getpid())))
        .append("-")
        .append(std::to_string(n));
    return temporary;
}

bool IsTemporaryOf(std::string_view name, std::string_view targetName) {
    if (name.size() <= targetName.size() + TemporaryMarker.size()) return false;
    if (name.substr(0, targetName.size()) != targetName) return false;
    std::string_view rest = name.substr(targetName.size());
    if (rest.substr(0, TemporaryMarker.size()) != TemporaryMarker) return false;
    rest.remove_prefix(TemporaryMarker.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return false;
    // For the target "save.json", "save.json.tmp-412-7" leaves "412" and "7" and matches;
    // "save.json.tmp-412-7-1" leaves "7-1" and does not.
    return AllDigits(rest.substr(0, dash)) && AllDigits(rest.substr(dash + 1));
}

IoStatus WriteFileAtomically(FileSystem& fileSystem, const std::string& path, std::string_view text) {
    const std::string directory = Files::DirectoryOf(path);
    RemoveStaleTemporaries(fileSystem, directory, Files::FileNameOf(path));

    const std::string temporary = MakeTemporaryPath(path);
    FileSystem::Handle handle = -1;
    // There is no open handle to give back yet, so this failure returns directly.
    if (IoStatus s = fileSystem.OpenForWriting(temporary, handle); !s) return s;
    if (IoStatus s = fileSystem.WriteAll(handle, text); !s) return Abandon(fileSystem, &handle, temporary, s);
    if (IoStatus s = fileSystem.Sync(handle); !s) return Abandon(fileSystem, &handle, temporary, s);
    if (IoStatus s = fileSystem.Close(handle); !s) return Abandon(fileSystem, nullptr, temporary, s);
    if (IoStatus s = fileSystem.Rename(temporary, path); !s)
        return Abandon(fileSystem, nullptr, temporary, s);
    // An error here is returned although the new content is already in place under the target's
    // name.
    return fileSystem.SyncDirectory(directory);
}

}  // namespace seaside
