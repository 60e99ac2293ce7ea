#pragma once
// Reads one content file into a JSON tree. A bad path or a missing file is reported at the place
// that named the file (the referrer) when there is one; invalid JSON at the file itself, with the
// line and column where parsing stopped.
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/registry.h"

namespace seaside::JsonDocument {

enum class ReadResult { Ok, BadPath, Missing, Invalid };

ReadResult Read(const std::string& directory, const std::string& path, Json& out,
                std::vector<ContentError>& errors, const ContentLocation* referrer = nullptr);

// Parses text; on failure adds "invalid JSON at line L, column C: <reason>" for the given file.
bool Parse(const std::string& text, const std::string& file, Json& out, std::vector<ContentError>& errors);

}  // namespace seaside::JsonDocument
