#include "runtime/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

#include "runtime/platform/Log.h"

extern char** environ;

namespace rt::platform {

namespace {

constexpr const char* DEFAULT_HANDLER = "xdg-open";

struct HandlerSetting {
    std::mutex mutex;
    std::string program = DEFAULT_HANDLER;
};

HandlerSetting& Setting() {
    static HandlerSetting setting;
    return setting;
}

// Web pages and the store's own links; anything else (file:, javascript:, an app's private scheme) could make the
// handler do far more than show a page.
constexpr std::array<std::string_view, 3> ALLOWED_SCHEMES{"http", "https", "market"};

bool HasAllowedScheme(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(ALLOWED_SCHEMES.begin(), ALLOWED_SCHEMES.end(), scheme) != ALLOWED_SCHEMES.end();
}

} // namespace

void UrlOpener::SetHandler(std::string program) {
    std::lock_guard lock(Setting().mutex);
    Setting().program = program.empty() ? DEFAULT_HANDLER : std::move(program);
}

std::string UrlOpener::Handler() {
    std::lock_guard lock(Setting().mutex);
    return Setting().program;
}

bool UrlOpener::Open(const std::string& url) {
    if (url.empty() || url.front() == '-' || !HasAllowedScheme(url)) {
        Log::Warn("URL NOT OPENED: refused address \"" + url + "\"");
        return false;
    }
    std::string program = Handler();
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (result != 0) {
        Log::Warn("URL NOT OPENED: cannot start " + program + ": " + std::strerror(result));
        return false;
    }
    // The handler may run as long as the browser it starts; a waiting thread keeps it from lingering as a zombie.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace rt::platform
