#pragma once

#include <string>
#include <vector>

namespace rt::platform {

// Opens an address with the system's handler (xdg-open on Linux). The handler is started directly with the address
// as its one argument, never through a shell, and reaped in the background; Open does not wait for it.
class UrlOpener {
public:
    // False, with a log line, when the address is refused or the handler could not be started. Only http, https
    // and market addresses are opened (a file: or another app's address is refused), and one starting with '-'
    // (which the handler would take for an option) is refused as well.
    static bool Open(const std::string& url);

    // The handler program (found on PATH unless it has a '/'), for tests and other desktops.
    static void SetHandler(std::string program);
    static std::string Handler();
};

} // namespace rt::platform
