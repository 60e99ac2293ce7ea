/*
 * Holds the per-thread state behind the problem messages of a JSON read and writes those messages
 * to the log. A stack of path segments says where the read is, a chain of scopes says what is
 * being read, and a running total counts problems. Path and scope objects link themselves in when
 * constructed and out when destroyed, so they must end in reverse order of creation, as local
 * variables do. The Warn functions count a problem, then build their text from the innermost scope
 * and the current path.
 */
#include "engine/io/json_read.h"

#include <variant>

#include "engine/core/log.h"

namespace seaside::detail {
namespace {

using Segment = std::variant<std::string_view, std::size_t>;

// Name segments are views, so the key text must outlive the JsonReadPath that pushed it.
std::vector<Segment>& PathStack() {
    thread_local std::vector<Segment> stack;
    return stack;
}

std::uint64_t& ProblemTotal() {
    thread_local std::uint64_t total = 0;
    return total;
}

JsonReadScope*& InnermostScope() {
    thread_local JsonReadScope* scope = nullptr;
    return scope;
}

// A single pass keeps the '~' of an added escape from being escaped again: "a/b~c" becomes
// "a~1b~0c".
void AppendEscaped(std::string& out, std::string_view name) {
    for (const char c : name) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
}

// "saved entry "gameData": /a/b 12" or, at the top of the value, "saved entry "gameData": 12".
std::string Place(const std::string& valueText) {
    std::string text(JsonReadScope::What());
    text += ": ";
    if (const std::string path = JsonReadPath::Current(); !path.empty()) text += path + " ";
    return text + valueText;
}

}  // namespace

// The result is a view into `message` and lives no longer than it. Text without the prefix, or
// without its closing "] ", comes back whole.
std::string_view WithoutExceptionId(std::string_view message) {
    if (message.starts_with("[json.exception.")) {
        if (const std::size_t end = message.find("] "); end != std::string_view::npos)
            return message.substr(end + 2);
    }
    return message;
}

JsonReadPath::JsonReadPath(std::string_view name) { PathStack().emplace_back(name); }
JsonReadPath::JsonReadPath(std::size_t index) { PathStack().emplace_back(index); }
JsonReadPath::~JsonReadPath() { PathStack().pop_back(); }

std::string JsonReadPath::Current() {
    std::string path;
    for (const Segment& segment : PathStack()) {
        path += '/';
        if (const auto* name = std::get_if<std::string_view>(&segment)) {
            AppendEscaped(path, *name);
        } else {
            path += std::to_string(std::get<std::size_t>(segment));
        }
    }
    return path;
}

// `_outer` takes the previous innermost scope before the body replaces it, which lets the
// destructor restore it.
JsonReadScope::JsonReadScope(std::string_view what) : _what(what), _outer(InnermostScope()) {
    InnermostScope() = this;
}

JsonReadScope::~JsonReadScope() { InnermostScope() = _outer; }

// A problem goes to the innermost scope alone, so an outer scope's count leaves out those of a
// nested read. The thread total grows even when no scope is open.
void JsonReadScope::CountProblem() {
    ++ProblemTotal();
    if (JsonReadScope* scope = InnermostScope()) ++scope->_problems;
}

std::uint64_t JsonReadScope::TotalProblems() { return ProblemTotal(); }

std::string_view JsonReadScope::What() {
    const JsonReadScope* scope = InnermostScope();
    return scope ? scope->_what : std::string_view("record");
}

void WarnBadValue(const std::string& valueText, std::string_view reason) {
    JsonReadScope::CountProblem();
    Log::Error(Place(valueText) + " (" + std::string(WithoutExceptionId(reason)) + "); it reads as its default");
}

void WarnAdjustedInteger(const std::string& valueText, std::string_view why, const std::string& result) {
    JsonReadScope::CountProblem();
    Log::Warning(Place(valueText) + " " + std::string(why) + "; it reads as " + result);
}

void WarnUnknownMember(std::string_view name) {
    JsonReadScope::CountProblem();
    std::string text(JsonReadScope::What());
    text += ": ";
    // Pushed just for this call, so that Current() ends with the unknown name, escaped like the
    // other segments.
    const JsonReadPath place(name);
    text += JsonReadPath::Current();
    Log::Warning(text + " is not a member of the record; it is ignored and not written back");
}

void ThrowWrongType(const char* expected, const char* actual) {
    throw nlohmann::json::type_error::create(302, std::string("type must be ") + expected + ", but is " + actual,
                                             nullptr);
}

void ThrowNotAnObject(const char* typeName, const char* actual) {
    throw nlohmann::json::type_error::create(
        302, std::string(typeName) + " must be a JSON object, but is " + actual, nullptr);
}

}  // namespace seaside::detail
