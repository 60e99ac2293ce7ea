#include "engine/content/json_document.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/content_path.h"

namespace seaside {
namespace {

// Line and column (1-based) of the character at index; a newline counts as the end of its line.
void LineAndColumn(const std::string& text, std::size_t index, std::size_t& line, std::size_t& column) {
    index = std::min(index, text.size());
    line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    column = index - lineStart + 1;
}

// The parser's reason without its prefix and without the echo of the text it last read.
std::string ParseReason(const std::string& what) {
    std::string reason = what;
    const std::size_t column = reason.find("column ");
    if (column != std::string::npos) {
        const std::size_t colon = reason.find(": ", column);
        if (colon != std::string::npos) reason = reason.substr(colon + 2);
    }
    const std::size_t lastRead = reason.find("; last read:");
    if (lastRead != std::string::npos) reason.erase(lastRead);
    return reason;
}

void Report(std::vector<ContentError>& errors, const ContentLocation* referrer, const std::string& path,
            std::string message) {
    if (referrer) {
        errors.push_back({referrer->file, referrer->pointer, std::move(message)});
    } else {
        errors.push_back({path, "", std::move(message)});
    }
}

}  // namespace

bool JsonDocument::Parse(const std::string& text, const std::string& file, Json& out,
                         std::vector<ContentError>& errors) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        std::size_t line = 0, column = 0;
        LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0, line, column);
        errors.push_back({file, "",
                          "invalid JSON at line " + std::to_string(line) + ", column " +
                              std::to_string(column) + ": " + ParseReason(e.what())});
        return false;
    }
}

JsonDocument::ReadResult JsonDocument::Read(const std::string& directory, const std::string& path, Json& out,
                                            std::vector<ContentError>& errors,
                                            const ContentLocation* referrer) {
    if (!ContentPath::Problem(path).empty()) {
        Report(errors, referrer, path, ContentPath::BadPathMessage(path));
        return ReadResult::BadPath;
    }
    const std::string full = ContentPath::Resolve(directory, path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) {
        Report(errors, referrer, path, "missing file \"" + path + "\"");
        return ReadResult::Missing;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        Report(errors, referrer, path, "missing file \"" + path + "\" (it cannot be read)");
        return ReadResult::Missing;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, out, errors) ? ReadResult::Ok : ReadResult::Invalid;
}

}  // namespace seaside
