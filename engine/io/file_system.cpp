/*
 * Implements the file operations on POSIX calls and holds the process-wide choice of the
 * implementation in use. Failing calls become an IoStatus whose text comes from errno, so errno is
 * saved wherever a close has to come before the message. Writing goes through OpenForWriting,
 * WriteAll, Sync and Close on one handle; Rename and SyncDirectory are separate steps left to the
 * caller. CurrentFileSystem returns the installed implementation, or one shared PosixFileSystem
 * when none is installed; the installed pointer is atomic and not owned.
 */
#include "engine/io/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace seaside {
namespace {

// Takes the error code explicitly, for callers that had to close a descriptor after the failure or
// that choose the code themselves.
IoStatus Errno(std::string_view operation, std::string_view path, int error) {
    std::string text;
    text.reserve(operation.size() + path.size() + 40);
    text.append(operation).append(" ").append(path).append(": ").append(std::strerror(error));
    return IoStatus::Failure(std::move(text));
}

IoStatus Errno(std::string_view operation, std::string_view path) {
    return Errno(operation, path, errno);
}

std::string HandleName(FileSystem::Handle handle) {
    // Write, sync and close know only the descriptor, so their messages say "file #7" where others
    // name a path.
    return "file #" + std::to_string(handle);
}

const char* KindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

IoStatus TooLarge(std::string_view path) {
    return IoStatus::Failure("read " + std::string(path) + ": larger than the limit of " +
                             std::to_string(kMaxReadBytes) + " bytes");
}

int OpenDirectory(const std::string& directory) {
    // An empty name means the working folder, matching the empty directory part of a bare file
    // name. O_DIRECTORY makes the open fail on anything but a folder.
    return ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    // Follows symbolic links, so a link whose target is gone counts as missing, as does a path
    // that cannot be examined for lack of permission.
    return ::stat(path.c_str(), &info) == 0;
}

IoStatus PosixFileSystem::ReadAll(const std::string& path, std::string& text) {
    text.clear();
    // Non-blocking, so that opening a pipe nobody writes to returns at once; the type is checked
    // on the opened file, so a symbolic link is judged by what it points to.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Errno("open", path);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Errno("stat", path, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return IoStatus::Failure("read " + path + ": " + KindOfFile(info.st_mode) + ", not a regular file");
    }
    if (static_cast<std::uint64_t>(info.st_size) > kMaxReadBytes) {
        ::close(fd);
        return TooLarge(path);
    }
    // The size only saves reallocations: the loop reads to the real end of the file, even if its
    // length has changed since fstat.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal arrived before any byte was transferred, so repeating the read loses
            // nothing.
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Errno("read", path, error);
        }
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(n) > kMaxReadBytes) {
            ::close(fd);
            text.clear();
            return TooLarge(path);
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return IoStatus::Ok();
}

IoStatus PosixFileSystem::OpenForWriting(const std::string& path, Handle& handle) {
    // O_TRUNC empties an existing file at once, so a caller that must keep the old content until
    // the new is complete has to write to another path and rename. The process umask may narrow
    // the 0644 permissions.
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (handle < 0) return Errno("open", path);
    return IoStatus::Ok();
}

IoStatus PosixFileSystem::WriteAll(Handle handle, std::string_view data) {
    // One write may take fewer bytes than offered: if the first call takes 4 of 10, the next round
    // offers the remaining 6. Empty data succeeds without a call.
    while (!data.empty()) {
        const ssize_t n = ::write(handle, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Errno("write", HandleName(handle));
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return IoStatus::Ok();
}

IoStatus PosixFileSystem::Sync(Handle handle) {
    if (::fsync(handle) != 0) return Errno("fsync", HandleName(handle));
    return IoStatus::Ok();
}

IoStatus PosixFileSystem::Close(Handle handle) {
    // After a failed close the descriptor is gone all the same (Linux): never retry it.
    if (::close(handle) != 0 && errno != EINTR) return Errno("close", HandleName(handle));
    return IoStatus::Ok();
}

IoStatus PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    // Paths on different file systems fail here; there is no fallback to copying.
    if (::rename(from.c_str(), to.c_str()) != 0) return Errno("rename " + from + " to", to);
    return IoStatus::Ok();
}

IoStatus PosixFileSystem::SyncDirectory(const std::string& directory) {
    const int fd = OpenDirectory(directory);
    if (fd < 0) return Errno("open folder", directory);
    const int result = ::fsync(fd);
    // Saved before close can change it; the value means something only if fsync failed, hence the
    // test of result first.
    const int error = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (result != 0 && error != EINVAL && error != ENOTSUP) return Errno("fsync folder", directory, error);
    return IoStatus::Ok();
}

IoStatus PosixFileSystem::Remove(const std::string& path) {
    // Removes a symbolic link itself, not the file it points to.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Errno("delete", path);
    return IoStatus::Ok();
}

IoStatus PosixFileSystem::CreateDirectories(const std::string& path) {
    // An empty path stands for the working folder, so there is nothing to create.
    if (path.empty()) return IoStatus::Ok();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return IoStatus::Failure("create folder " + path + ": " + error.message());
    // create_directories succeeds quietly when the path names an existing regular file.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return Errno("create folder", path, ENOTDIR);
    }
    return IoStatus::Ok();
}

IoStatus PosixFileSystem::ListDirectory(const std::string& directory, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return Errno("list folder", directory);
    // Names come in whatever order the folder yields them, unsorted. Each is copied into the
    // vector because the next readdir may overwrite the entry.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return IoStatus::Ok();
}

namespace {

std::atomic<FileSystem*>& Installed() {
    // Created on first use, so it also works when called during the static initialisation of
    // another source file.
    static std::atomic<FileSystem*> installed{nullptr};
    return installed;
}

PosixFileSystem& Posix() {
    static PosixFileSystem posix;
    return posix;
}

}  // namespace

FileSystem& CurrentFileSystem() {
    // Pairs with the release in SetFileSystem: a thread that sees the new pointer also sees the
    // object as it was set up before being installed.
    FileSystem* installed = Installed().load(std::memory_order_acquire);
    return installed ? *installed : Posix();
}

void SetFileSystem(FileSystem* fileSystem) {
    Installed().store(fileSystem, std::memory_order_release);
}

// The exchange installs the new file system and fetches the old one in a single step. Nested
// scopes must end in reverse order to restore correctly, and the given object must outlive the
// scope.
ScopedFileSystem::ScopedFileSystem(FileSystem& fileSystem)
    : _previous(Installed().exchange(&fileSystem, std::memory_order_acq_rel)) {}

ScopedFileSystem::~ScopedFileSystem() {
    SetFileSystem(_previous);
}

}  // namespace seaside
