/*
 * Checks and splits content paths as plain text, without touching the disk. Resolve does not call
 * Problem, so it joins an unchecked path as it stands.
 */
#include "engine/content/content_path.h"

namespace seaside {

std::string ContentPath::Problem(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.find('\\') != std::string_view::npos) return "use '/' as the separator";
    if (path.front() == '/' || (path.size() > 1 && path[1] == ':')) return "absolute paths are not allowed";
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: "a/" moves start to 2, equal to
    // the size, and the extra pass finds an empty segment.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment == "..") return "\"..\" would leave the content directory";
        if (segment.empty() || segment == ".") return "empty or \".\" path segment";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {};
}

std::string ContentPath::BadPathMessage(std::string_view path) {
    return "bad path \"" + std::string(path) + "\": " + Problem(path);
}

std::string ContentPath::Resolve(const std::string& directory, std::string_view path) {
    if (directory.empty()) return std::string(path);
    std::string full = directory;
    if (full.back() != '/') full += '/';
    full += path;
    return full;
}

std::string ContentPath::Stem(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // Only the last extension goes, so "a.b.json" gives "a.b", and a name whose only dot comes
    // first, such as ".json", stays whole.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace seaside
