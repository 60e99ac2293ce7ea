/*
 * Takes an exclusive flock on the folder itself and holds it through an open descriptor. Acquire()
 * creates the folder if needed, opens and locks it, and only then builds the object, so each
 * failure path returns without leaving a descriptor open. Moving hands the descriptor on and
 * leaves -1 behind, so one object at a time is responsible for closing it.
 */
#include "engine/io/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/io/file_system.h"

namespace seaside {

std::optional<DataDirectoryLock> DataDirectoryLock::Acquire(const std::string& directory, std::string& problem) {
    if (CurrentFileSystem().Exists(directory)) {
        // Locked as it is; a file in its place makes every later write fail with its own message.
    } else if (const IoStatus created = CurrentFileSystem().CreateDirectories(directory); !created) {
        problem = "the data folder " + directory + " cannot be created (" + created.error + ")";
        return std::nullopt;
    }
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and so prolonging
    // the lock.
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        problem = "the data folder " + directory + " cannot be opened (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    int result = 0;
    do {
        // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
        // holder.
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        problem = error == EWOULDBLOCK
                      ? "the data folder " + directory + " is in use by another instance of the game"
                      : "the data folder " + directory + " cannot be locked (" + std::strerror(error) + ")";
        return std::nullopt;
    }
    return DataDirectoryLock(descriptor);
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) ::close(_descriptor);
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (_descriptor >= 0) ::close(_descriptor);  // closing the last descriptor releases the lock
}

}  // namespace seaside
