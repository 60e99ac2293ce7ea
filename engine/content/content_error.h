#pragma once
// ContentError: one problem found in a content file, reported as "<file>:<json pointer>: <message>".
// The file is relative to the content directory; an empty pointer means the whole file. A warning
// ("<file>:<json pointer>: warning: <message>") names something that works but is probably not what
// the author meant (a sound nothing plays); it never makes content invalid.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace seaside {

// A place in the content: a file and a JSON pointer into it.
struct ContentLocation {
    std::string file;
    std::string pointer;
};

enum class ContentSeverity { Error, Warning };

struct ContentError {
    std::string file;
    std::string pointer;
    std::string message;
    ContentSeverity severity = ContentSeverity::Error;

    bool IsWarning() const { return severity == ContentSeverity::Warning; }

    std::string ToString() const;
    bool operator==(const ContentError&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ContentError& error);

namespace ContentErrors {
// Every error as one line, in order.
std::string Join(const std::vector<ContentError>& errors);
// Drops repeated errors (a broken prefab is reported once per use), keeping the first of each.
void RemoveDuplicates(std::vector<ContentError>& errors);
// Writes each error to the platform log at the error level, each warning at the warning level.
void Log(const std::vector<ContentError>& errors);
// Moves the warnings out of problems into the returned list, keeping the order of both.
std::vector<ContentError> TakeWarnings(std::vector<ContentError>& problems);
}  // namespace ContentErrors

// "a/b" + "c" -> "a/b/c", with '~' and '/' escaped as a JSON pointer requires.
std::string JsonPointerAppend(const std::string& pointer, std::string_view key);
std::string JsonPointerAppend(const std::string& pointer, std::size_t index);

}  // namespace seaside
