/*
 * Open checks an address with IsAllowed, then either logs it in a headless run or has Spawn start
 * the system opener as a separate process. A refused address reaches the log only through
 * Printable.
 */
#include "engine/ui/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"

extern char** environ;

namespace seaside {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The address as it may appear in the log: anything unprintable becomes '?'.
std::string Printable(std::string_view url) {
    // At most 200 bytes are kept, so a huge refused address cannot flood the log.
    std::string out(url.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    return out;
}

bool Spawn(const std::string& url) {
    const char* opener = "xdg-open";
    // The argument array needs mutable, null-terminated strings, hence these local copies.
    std::string program(opener);
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH for the program and returns the error number directly instead of setting
    // errno.
    const int error = posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error(std::string("Could not start the URL opener (xdg-open): ") + std::strerror(error));
        return false;
    }
    // Reap the opener when it exits, without holding up the frame.
    try {
        // The pid is captured by value because the detached thread can outlive this call.
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the finished opener stays a zombie until the game exits.
    }
    // True means the opener was started; its exit status is not examined.
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    std::size_t hostStart;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (url.size() <= hostStart || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#')
        return false;  // no host
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) return false;  // spaces, control characters, non-ASCII
    }
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Error("Refused to open URL \"" + Printable(url) +
                   "\": only http and https addresses are opened");
        return false;
    }
    const std::string address(url);
    if (Application::IsHeadless()) {
        Log::Info("Opening URL: " + address);
        return true;
    }
    return Spawn(address);
}

}  // namespace seaside
