#pragma once
// Opening web addresses in the system browser. Only http and https addresses are opened: a scheme
// check plus no spaces or control characters. The system opener (xdg-open) is started directly,
// never through a shell. Headless runs only log "Opening URL: <address>".
#include <string_view>

namespace seaside::UrlOpener {

// True for an http or https address with a host and only visible ASCII characters.
bool IsAllowed(std::string_view url);

// Opens the address (or logs it when headless). Refused addresses are logged as errors. True when
// the address was accepted and handed to the opener (or logged).
bool Open(std::string_view url);

}  // namespace seaside::UrlOpener
