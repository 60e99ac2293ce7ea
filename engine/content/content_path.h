#pragma once
// Paths inside content files: relative to the content directory, '/' separators, never leaving
// the directory (no absolute paths, no "..", no empty or "." segments).
#include <string>
#include <string_view>

namespace seaside::ContentPath {

// Empty when the path is acceptable, otherwise why it is not (for an error message).
std::string Problem(std::string_view path);
// The message reported for a path that Problem() refuses.
std::string BadPathMessage(std::string_view path);
// The file on disk: directory + "/" + path.
std::string Resolve(const std::string& directory, std::string_view path);
// "prefabs/crate.json" -> "crate".
std::string Stem(std::string_view path);

}  // namespace seaside::ContentPath
