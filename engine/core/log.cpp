/*
 * Passes each message to every registered capture and then, unless the console is off, to an
 * spdlog logger on stderr. Info, Warning and Error all go through Write. Captures add themselves
 * to one shared state when built and leave it when destroyed, and a mutex guards that state.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

#include "engine/core/object.h"

namespace seaside {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    bool consoleEnabled = true;
    std::shared_ptr<spdlog::logger> logger;

    // Built on first use and then kept, because spdlog refuses a second logger with the same name.
    // Write calls it with the mutex held, so two threads cannot both create it.
    spdlog::logger& Logger() {
        if (!logger) {
            logger = spdlog::stderr_color_mt("seaside");
            logger->set_pattern("[%l] %v");
        }
        return *logger;
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The name is copied, so an entry stays readable after its object is gone.
    std::string contextName = context ? context->Name() : std::string();
    for (LogCapture* capture : state.captures) {
        capture->_entries.push_back({level, std::string(message), contextName});
    }
    if (!state.consoleEnabled) return;
    // An object with an empty name prints like no context at all. Otherwise "Bad layer" about
    // "Crate" at Error level prints as "[error] Bad layer (Crate)". The message is an argument,
    // not the format string, so braces in it are printed as they are.
    if (contextName.empty()) {
        state.Logger().log(ToSpd(level), "{}", message);
    } else {
        state.Logger().log(ToSpd(level), "{} ({})", message, contextName);
    }
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    // The state holds the capture's address, so a capture must stay where it was built until its
    // destructor removes it.
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.message == message; });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace seaside
