#include "engine/content/json_document.h"

#include <fmt/format.h>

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
    if (reason.rfind("[json.exception.", 0) == 0) {
        const std::size_t end = reason.find("] ");
        if (end != std::string::npos) reason.erase(0, end + 2);
    }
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

// Builds the tree through the library's DOM builder while keeping the JSON pointer of the value
// being read, so that every problem the parser meets (a syntax error, a number too large for a
// double, nesting deeper than MaxDepth) is reported at a place in the file instead of escaping as
// an exception.
class PointerTrackingReader {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    explicit PointerTrackingReader(Json& out) : _dom(out, /*allow_exceptions=*/false) {}

    bool null() { return Value() && _dom.null(); }
    bool boolean(bool v) { return Value() && _dom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Value() && _dom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value() && _dom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) { return Value() && _dom.number_float(v, s); }
    bool string(std::string& v) { return Value() && _dom.string(v); }
    bool binary(Json::binary_t& v) { return Value() && _dom.binary(v); }
    bool start_object(std::size_t n) { return Open(false) && _dom.start_object(n); }
    bool start_array(std::size_t n) { return Open(true) && _dom.start_array(n); }
    bool end_object() { return Close() && _dom.end_object(); }
    bool end_array() { return Close() && _dom.end_array(); }
    bool key(std::string& k) {
        _levels.back().key = k;
        return _dom.key(k);
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        _position = position;
        _reason = ParseReason(e.what());
        // A value the parser cannot hold (a number beyond a double) is placed by its pointer and
        // where its text starts; a syntax error belongs to the text, where parsing stopped.
        if (e.id / 100 == 4) {
            _pointer = CurrentPointer();
            _position = position - std::min(position, token.size()) + 1;
        }
        return false;
    }

    bool TooDeep() const { return _tooDeep; }
    std::size_t Position() const { return _position; }
    const std::string& Reason() const { return _reason; }
    const std::string& Pointer() const { return _pointer; }

private:
    struct Level {
        bool array = false;
        std::size_t next = 0;  // index of the next element of an array
        std::string key;       // member being read of an object
    };

    // The pointer of the value about to be read.
    std::string CurrentPointer() const {
        std::string pointer;
        for (const Level& level : _levels)
            pointer = level.array ? JsonPointerAppend(pointer, level.next) : JsonPointerAppend(pointer, level.key);
        return pointer;
    }
    bool Value() {
        if (!_levels.empty() && _levels.back().array) ++_levels.back().next;
        return true;
    }
    bool Open(bool array) {
        if (_levels.size() >= JsonDocument::MaxDepth) {
            _tooDeep = true;
            _pointer = CurrentPointer();
            _reason = "nested deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels";
            return false;
        }
        _levels.push_back({array, 0, {}});
        return true;
    }
    bool Close() {
        _levels.pop_back();
        return Value();
    }

    Dom _dom;
    std::vector<Level> _levels;
    bool _tooDeep = false;
    std::size_t _position = 0;
    std::string _reason;
    std::string _pointer;
};

}  // namespace

bool JsonDocument::Parse(const std::string& text, const std::string& file, Json& out,
                         std::vector<ContentError>& errors) {
    Json parsed;
    PointerTrackingReader reader(parsed);
    bool ok = false;
    try {
        ok = Json::sax_parse(text, &reader);
    } catch (const Json::exception& e) {  // the builder's own limits: reported like a syntax error
        errors.push_back({file, "", "invalid JSON: " + ParseReason(e.what())});
        return false;
    }
    if (ok) {
        out = std::move(parsed);
        return true;
    }
    if (reader.TooDeep()) {
        errors.push_back({file, reader.Pointer(), "the file is " + reader.Reason()});
        return false;
    }
    std::size_t line = 0, column = 0;
    LineAndColumn(text, reader.Position() > 0 ? reader.Position() - 1 : 0, line, column);
    errors.push_back({file, reader.Pointer(),
                      "invalid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) +
                          ": " + reader.Reason()});
    return false;
}

std::string JsonDocument::FileProblem(const std::string& full, const std::string& path) {
    std::error_code ec;
    // The status follows a symbolic link: what counts is the file it points to. A folder, a pipe or
    // a device is never opened (a pipe would wait for a writer, a device might never end).
    const std::filesystem::file_status status = std::filesystem::status(full, ec);
    if (!std::filesystem::exists(status)) return "missing file \"" + path + "\"";
    if (!std::filesystem::is_regular_file(status)) return "\"" + path + "\" is not a regular file";
    if (const std::uintmax_t size = std::filesystem::file_size(full, ec); !ec && size > MaxFileBytes)
        return fmt::format("\"{}\" is {} bytes, more than the limit of {} for a content file", path, size,
                           MaxFileBytes);
    return {};
}

JsonDocument::ReadResult JsonDocument::Read(const std::string& directory, const std::string& path, Json& out,
                                            std::vector<ContentError>& errors,
                                            const ContentLocation* referrer) {
    if (!ContentPath::Problem(path).empty()) {
        Report(errors, referrer, path, ContentPath::BadPathMessage(path));
        return ReadResult::BadPath;
    }
    const std::string full = ContentPath::Resolve(directory, path);
    if (const std::string problem = FileProblem(full, path); !problem.empty()) {
        Report(errors, referrer, path, problem);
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
