/*
 * Formats content problems as single lines and works on lists of them: joining, dropping repeats,
 * logging and splitting off warnings. The line made by ToString also serves as the identity by
 * which repeats are found. The JsonPointerAppend overloads extend a pointer by one segment, a
 * member name or an array index.
 */
#include "engine/content/content_error.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "engine/core/log.h"

namespace seaside {

std::string ContentError::ToString() const {
    return file + ":" + pointer + (IsWarning() ? ": warning: " : ": ") + message;
}

std::ostream& operator<<(std::ostream& out, const ContentError& error) {
    return out << error.ToString();
}

std::string ContentErrors::Join(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& e : errors) text += e.ToString() + "\n";
    return text;
}

void ContentErrors::RemoveDuplicates(std::vector<ContentError>& errors) {
    std::unordered_set<std::string> seen;
    std::vector<ContentError> unique;
    unique.reserve(errors.size());
    // The compared text includes the warning mark, so an error and a warning with the same place
    // and message both stay.
    for (ContentError& e : errors)
        if (seen.insert(e.ToString()).second) unique.push_back(std::move(e));
    errors = std::move(unique);
}

void ContentErrors::Log(const std::vector<ContentError>& errors) {
    for (const ContentError& e : errors) {
        if (e.IsWarning()) {
            seaside::Log::Warning(e.ToString());
        } else {
            seaside::Log::Error(e.ToString());
        }
    }
}

std::vector<ContentError> ContentErrors::TakeWarnings(std::vector<ContentError>& problems) {
    std::vector<ContentError> warnings;
    // The partition must be stable to keep the order found; the erase below then drops the
    // moved-from tail.
    const auto firstWarning = std::stable_partition(problems.begin(), problems.end(),
                                                    [](const ContentError& e) { return !e.IsWarning(); });
    std::move(firstWarning, problems.end(), std::back_inserter(warnings));
    problems.erase(firstWarning, problems.end());
    return warnings;
}

std::string JsonPointerAppend(const std::string& pointer, std::string_view key) {
    std::string out = pointer;
    out.reserve(pointer.size() + key.size() + 1);
    out += '/';
    // Key "a/b~c" appended to "/x" gives "/x/a~1b~0c", so the slash inside the key starts no new
    // segment.
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JsonPointerAppend(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

}  // namespace seaside
