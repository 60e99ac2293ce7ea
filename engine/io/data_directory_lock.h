#pragma once
// An advisory lock (flock) on the data folder, held by the running game for as long as the object
// lives, so that a second instance on the same folder stops before it reads or writes anything there
// (two writers of one save file would delete each other's temporaries and lose a save).
//
//   std::string problem;
//   std::optional<DataDirectoryLock> lock = DataDirectoryLock::Acquire(DataDirectory::Path(), problem);
//   if (!lock) { report problem; stop }
//
// A missing folder is created first (it is about to be written anyway); a path that exists is
// locked as it is (a file named by mistake makes the later writes fail, each with its message). The lock is released when
// the object goes or the process ends, however it ends. Locks conflict between processes and also
// between two objects of one process.
#include <optional>
#include <string>

namespace seaside {

class DataDirectoryLock {
public:
    // The lock on `directory`, or none with `problem` saying why: held by another instance ("... is in
    // use by another instance of the game"), or the folder cannot be created or opened.
    static std::optional<DataDirectoryLock> Acquire(const std::string& directory, std::string& problem);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

private:
    explicit DataDirectoryLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor = -1;
};

}  // namespace seaside
