#pragma once
// The platform log: three levels, an optional context object, an spdlog backend, and a
// capture sink so tests can read back the exact messages that were logged.
#include <string>
#include <string_view>
#include <vector>

namespace seaside {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context;  // name of the context object, empty without one
};

namespace Log {
void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);
void Write(LogLevel level, std::string_view message, const Object* context = nullptr);
// Silences the console output (captures still receive every entry). Used by tests and benchmarks.
void SetConsoleEnabled(bool enabled);
}  // namespace Log

// Collects every log entry written while it lives. Captures nest; each sees every entry.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(LogLevel level, std::string_view message) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view, const Object*);
    std::vector<LogEntry> _entries;
};

}  // namespace seaside
