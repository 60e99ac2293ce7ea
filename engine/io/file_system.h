#pragma once
// The primitive file operations that everything in engine/io is built from, behind an interface
// so tests can replace them (stop a write half way, block it, make a step fail).
//
// The default implementation calls POSIX directly. Operations report failures in their result;
// nothing here throws or logs: the callers (Files, BackgroundWrite, the preference store) decide
// what to log.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace seaside {

// Outcome of one file operation. On failure `error` says which operation on which path failed and
// why, e.g. "open /data/SaveData.tmp-12-3: No such file or directory".
struct IoStatus {
    bool ok = true;
    std::string error;

    static IoStatus Ok() { return {}; }
    static IoStatus Failure(std::string error) { return {false, std::move(error)}; }
    explicit operator bool() const { return ok; }
};

// The most any read takes: saves, preferences, content files, scripts and tapes are far smaller,
// and a file beyond it (or one that grows past it while read) is refused, not read until memory
// runs out.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

class FileSystem {
public:
    using Handle = int;  // an open file; only meaningful to the file system that opened it

    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    // The whole content of a regular file (a symbolic link counts as what it points to) of at most
    // kMaxReadBytes; a folder, pipe, device or larger file is refused without waiting or reading.
    virtual IoStatus ReadAll(const std::string& path, std::string& text) = 0;
    // Creates the file or truncates it.
    virtual IoStatus OpenForWriting(const std::string& path, Handle& handle) = 0;
    virtual IoStatus WriteAll(Handle handle, std::string_view data) = 0;
    // Flushes the file's data to the storage device.
    virtual IoStatus Sync(Handle handle) = 0;
    virtual IoStatus Close(Handle handle) = 0;
    // Replaces `to` in one step when both are in the same folder.
    virtual IoStatus Rename(const std::string& from, const std::string& to) = 0;
    // Makes a rename or a new file in the folder durable.
    virtual IoStatus SyncDirectory(const std::string& directory) = 0;
    // Deletes a file; a missing file is no error.
    virtual IoStatus Remove(const std::string& path) = 0;
    // Creates the folder and every missing parent; an existing folder is no error.
    virtual IoStatus CreateDirectories(const std::string& path) = 0;
    // Names (not paths) of the entries of a folder, without "." and "..".
    virtual IoStatus ListDirectory(const std::string& directory, std::vector<std::string>& names) = 0;
};

class PosixFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    IoStatus ReadAll(const std::string& path, std::string& text) override;
    IoStatus OpenForWriting(const std::string& path, Handle& handle) override;
    IoStatus WriteAll(Handle handle, std::string_view data) override;
    IoStatus Sync(Handle handle) override;
    IoStatus Close(Handle handle) override;
    IoStatus Rename(const std::string& from, const std::string& to) override;
    IoStatus SyncDirectory(const std::string& directory) override;
    IoStatus Remove(const std::string& path) override;
    IoStatus CreateDirectories(const std::string& path) override;
    IoStatus ListDirectory(const std::string& directory, std::vector<std::string>& names) override;
};

// The file system that Files, BackgroundWrite and the preference store use. Replacing it is for
// tests; do it while no background write is running.
FileSystem& CurrentFileSystem();
// nullptr restores the POSIX file system.
void SetFileSystem(FileSystem* fileSystem);

// Installs a file system for the lifetime of the scope, then restores the previous one.
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& fileSystem);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    FileSystem* _previous;
};

}  // namespace seaside
