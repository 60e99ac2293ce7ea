#pragma once
// Reads one content file into a JSON tree. A bad path or a missing file is reported at the place
// that named the file (the referrer) when there is one; invalid JSON at the file itself, with the
// line and column where parsing stopped. Only regular files (or links to them) of at most
// MaxFileBytes are read; anything else is reported as what it is.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/registry.h"

namespace seaside::JsonDocument {

enum class ReadResult { Ok, BadPath, Missing, Invalid };

ReadResult Read(const std::string& directory, const std::string& path, Json& out,
                std::vector<ContentError>& errors, const ContentLocation* referrer = nullptr);

// The largest content file read: authored files are far smaller, and a bigger one is a mistake
// that must not fill the memory.
inline constexpr std::size_t MaxFileBytes = std::size_t{16} << 20;

// Why the file at `full` (named `path` in messages) cannot be read as content: missing, not a
// regular file, or larger than MaxFileBytes; empty when it can.
std::string FileProblem(const std::string& full, const std::string& path);

// Containers nested deeper than this are refused: every later step (building objects, copying,
// writing) walks the tree recursively.
inline constexpr std::size_t MaxDepth = 128;

// Parses text; never throws. On failure adds "invalid JSON at line L, column C: <reason>" for the
// given file (at the value's pointer when the text is well formed but a number does not fit a
// double), or "the file is nested deeper than 128 levels" at the container that goes too deep.
bool Parse(const std::string& text, const std::string& file, Json& out, std::vector<ContentError>& errors);

}  // namespace seaside::JsonDocument
