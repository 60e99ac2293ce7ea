#pragma once
// Runs programs for the viewer's end-to-end tests without a shell: a private X server (Xvfb, which
// reports its display number once it is ready) and the viewer itself, each stopped when done.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace seaside::test {

// The program's full path when it is on PATH.
inline std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return std::nullopt;
}

// Starts a program with extra environment variables; the child's output goes to `logFile`. The
// child keeps the descriptors it inherits (Xvfb writes its display number to one).
inline pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                   const std::string& logFile) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
    }
    for (const std::string& e : environment) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// The exit code, or nullopt when it had not ended within `timeout` (then it is killed).
inline std::optional<int> WaitFor(pid_t pid, std::chrono::seconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return std::nullopt;
}

// A private X server for one test, on a display number it picks itself.
class VirtualDisplay {
public:
    bool Start(const std::string& xvfb, const std::string& logFile) {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        _pid = Spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "720x1100x24", "-nolisten", "tcp"},
                     {}, logFile);
        ::close(fds[1]);
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&wait, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) return false;
        _display = ":" + number;
        return true;
    }
    const std::string& Display() const { return _display; }
    ~VirtualDisplay() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            if (!WaitFor(_pid, std::chrono::seconds(5))) ::kill(_pid, SIGKILL);
        }
    }

private:
    pid_t _pid = -1;
    std::string _display;
};

}  // namespace seaside::test
