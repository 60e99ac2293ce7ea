#pragma once
// Replacing a file so that a crash at any moment leaves either the old or the new content:
//
//   1. write the text to "<name>.tmp-<pid>-<n>" in the target's folder,
//   2. flush it to the device (fsync) and close it,
//   3. rename it over the target (one step on POSIX file systems),
//   4. fsync the folder, so the rename itself survives a power cut.
//
// A crash before step 3 leaves the old file and a stray temporary; the next write of the same
// target deletes such strays first. Readers only ever open the target itself, so a stray never
// shows up as content. Two writes of the same target must not run at the same time (the later one
// would delete the earlier one's temporary and that write would fail, without mixing contents).
#include <string>
#include <string_view>

#include "engine/io/file_system.h"

namespace seaside {

IoStatus WriteFileAtomically(FileSystem& fileSystem, const std::string& path, std::string_view text);

// The temporary that a write of `path` by this process uses; unique per call.
std::string MakeTemporaryPath(const std::string& path);
// Whether `name` (a folder entry) is a temporary of a write to the file named `targetName`.
bool IsTemporaryOf(std::string_view name, std::string_view targetName);

}  // namespace seaside
