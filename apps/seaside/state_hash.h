#pragma once
// Hashes that tell two runs apart: of the world's gameplay state (every loaded object's name,
// active flag and transform, every component's type and enabled flag, in creation order) and of a
// saved document's text. Two replays of one input tape end with the same hashes; any difference in
// where things are or what is switched on shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace seaside::app {

std::uint64_t HashText(std::string_view text);
std::uint64_t WorldStateHash();
// The save document as it is in memory now (the file holds it after the next write).
std::uint64_t SaveDocumentHash();
// The bytes of a file, or none when it cannot be read.
std::optional<std::uint64_t> FileHash(const std::string& path);
// Every regular file under the content folder, by its path there and its bytes; none when one
// cannot be read.
std::optional<std::uint64_t> ContentHash(const std::string& directory);
std::string HashHex(std::uint64_t hash);  // 16 hex digits

}  // namespace seaside::app
