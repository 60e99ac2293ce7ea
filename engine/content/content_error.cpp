/*
 * Turns content errors into text and builds the JSON pointers they carry; the line from ToString
 * serves streaming, joining, logging and the duplicate test alike.
 */
#include "engine/content/content_error.h"

#include <unordered_set>

#include "engine/core/log.h"

namespace seaside {

std::string ContentError::ToString() const {
    // An empty pointer leaves two colons together, as in "build.json:: message".
    return file + ":" + pointer + ": " + message;
}

std::ostream& operator<<(std::ostream& out, const ContentError& error) {
    return out << error.ToString();
}

std::string ContentErrors::Join(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& e : errors) text += e.ToString() + "\n";
    return text;
}

// Two errors are equal when their printed lines are: A, B, A becomes A, B.
void ContentErrors::RemoveDuplicates(std::vector<ContentError>& errors) {
    std::unordered_set<std::string> seen;
    std::vector<ContentError> unique;
    unique.reserve(errors.size());
    for (ContentError& e : errors)
        if (seen.insert(e.ToString()).second) unique.push_back(std::move(e));
    errors = std::move(unique);
}

void ContentErrors::Log(const std::vector<ContentError>& errors) {
    for (const ContentError& e : errors) seaside::Log::Error(e.ToString());
}

std::string JsonPointerAppend(const std::string& pointer, std::string_view key) {
    std::string out = pointer;
    out.reserve(pointer.size() + key.size() + 1);
    out += '/';
    // One pass over the key keeps an inserted '~' from being escaped again: "a/b~c" becomes
    // "a~1b~0c".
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
