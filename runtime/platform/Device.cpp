/*
 * Answers questions about the machine and the installation from system calls, environment
 * variables and small files. Each query first looks for an override in the shared, mutex-guarded
 * State and only then asks the system. Reachability and the identifier are additionally cached in
 * function statics under mutexes of their own, the first for a short time, the second for as long
 * as the data folder stays the same.
 */
#include "runtime/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

#include "runtime/platform/DataFolder.h"
#include "runtime/platform/Log.h"

namespace rt::platform {

namespace {

constexpr const char* IDENTIFIER_FILE_NAME = "device-id";
constexpr std::size_t IDENTIFIER_BYTES = 16;
constexpr auto REACHABILITY_CACHE_TIME = std::chrono::seconds(1);
constexpr const char* OS_RELEASE_FILE = "/etc/os-release";

struct Overrides {
    std::mutex mutex;
    std::optional<NetworkReachability> reachability;
    std::optional<std::string> region;
    std::optional<std::string> identifier;
    std::optional<std::string> operatingSystem;
};

// A function-local static is built on first use, so overrides can be set even during static
// initialisation.
Overrides& State() {
    static Overrides overrides;
    return overrides;
}

// Takes the slot by reference, so that the copy is made inside the lock; callers then work on
// their copy without holding it.
template <class T>
std::optional<T> Read(const std::optional<T>& value) {
    std::lock_guard lock(State().mutex);
    return value;
}

template <class T>
void Write(std::optional<T>& slot, std::optional<T> value) {
    std::lock_guard lock(State().mutex);
    slot = std::move(value);
}

NetworkReachability ProbeInterfaces() {
    ifaddrs* interfaces = nullptr;
    // Failing to list the interfaces counts as having no network.
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    // Stops at the first interface that is up, is not loopback and has an address.
    for (const ifaddrs* entry = interfaces; entry && !reachable; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        // ifa_addr can be null for an interface without an address, so it is tested before its
        // family is read.
        const bool addressed =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        reachable = up && !loopback && addressed;
    }
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

// The territory of a POSIX locale name, language[_territory][.codeset][@modifier]: two letters or three digits.
std::string TerritoryOf(const std::string& locale) {
    const auto start = locale.find('_');
    if (start == std::string::npos) return {};
    const auto end = locale.find_first_of(".@", start + 1);
    // In "en_GB.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters from
    // position 3 give "GB". Without a codeset or modifier the rest of the name is taken.
    std::string territory = locale.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    // The length decides which form is possible, and the loop then checks the characters: "419"
    // passes as digits, while "Hant" has four characters and fails both.
    bool letters = territory.size() == 2;
    bool digits = territory.size() == 3;
    for (unsigned char c : territory) {
        letters = letters && std::isalpha(c);
        digits = digits && std::isdigit(c);
    }
    if (!letters && !digits) return {};
    for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return territory;
}

// Accepts exactly the form NewIdentifier produces. Upper-case digits are refused, so an edited or
// damaged file leads to a new identifier.
bool IsIdentifier(const std::string& text) {
    if (text.size() != IDENTIFIER_BYTES * 2) return false;
    for (unsigned char c : text) {
        if (!std::isxdigit(c) || std::isupper(c)) return false;
    }
    return true;
}

std::string NewIdentifier() {
    std::random_device source;
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string identifier;
    for (std::size_t i = 0; i < IDENTIFIER_BYTES; ++i) {
        // Only the low eight bits of each draw are used; they become two digits, high half first,
        // so 0xAF gives "af".
        const auto byte = static_cast<unsigned>(source()) & 0xFFu;
        identifier.push_back(DIGITS[byte >> 4]);
        identifier.push_back(DIGITS[byte & 0xFu]);
    }
    return identifier;
}

// Reads the stored identifier or stores a new one; written beside and then renamed, so it is never half there.
std::string LoadOrCreateIdentifier(const std::filesystem::path& folder) {
    const auto file = folder / IDENTIFIER_FILE_NAME;
    std::string stored;
    // A missing or unreadable file leaves the text empty, which fails the check below just as
    // damaged content does.
    if (std::ifstream in(file); in) std::getline(in, stored);
    if (IsIdentifier(stored)) return stored;

    std::string identifier = NewIdentifier();
    const auto temporary = folder / (std::string(IDENTIFIER_FILE_NAME) + ".new");
    std::error_code error;
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << identifier << '\n';
        // Output is buffered, so a full disk may show only on flushing; the stream is tested after
        // that.
        out.flush();
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(temporary, file, error);
    // Not fatal: the new identifier is still returned, but a later start that finds no valid file
    // will draw another.
    if (error) Log::Warn("DEVICE ID NOT STORED: " + error.message());
    return identifier;
}

std::string OsReleaseName() {
    std::ifstream in(OS_RELEASE_FILE);
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // Strips one matching pair of quotes. The length check keeps a lone quote from counting as
        // both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

} // namespace

NetworkReachability Device::Reachability() {
    if (auto forced = Read(State().reachability)) return *forced;
    static std::mutex cacheMutex;
    static std::chrono::steady_clock::time_point checkedAt;
    static NetworkReachability cached = NetworkReachability::NotReachable;
    // Needed beside checkedAt, whose initial value is the clock's epoch and says nothing about
    // whether a probe has run.
    static bool checked = false;
    std::lock_guard lock(cacheMutex);
    const auto now = std::chrono::steady_clock::now();
    // The game asks every frame; the interfaces are looked at once a second.
    if (!checked || now - checkedAt >= REACHABILITY_CACHE_TIME) {
        cached = ProbeInterfaces();
        checkedAt = now;
        checked = true;
    }
    return cached;
}

std::string Device::Region() {
    if (auto forced = Read(State().region)) return *forced;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides, even if it names no territory:
        // with LC_ALL=C and LANG=en_GB.UTF-8 the region is empty.
        if (const char* locale = std::getenv(variable); locale && *locale) return TerritoryOf(locale);
    }
    return {};
}

std::string Device::UniqueIdentifier() {
    if (auto forced = Read(State().identifier)) return *forced;
    static std::mutex cacheMutex;
    static std::filesystem::path cachedFolder;
    static std::string cached;
    // Held during the file work as well, so two threads asking at once cannot create different
    // identifiers.
    std::lock_guard lock(cacheMutex);
    const auto folder = DataFolder::Path();
    // The identifier belongs to the folder, so changing the data folder while running loads or
    // creates the one kept there.
    if (cached.empty() || folder != cachedFolder) {
        cached = LoadOrCreateIdentifier(folder);
        cachedFolder = folder;
    }
    return cached;
}

std::string Device::OperatingSystem() {
    if (auto forced = Read(State().operatingSystem)) return *forced;
    utsname system{};
    // Remains as the description when uname fails; the distribution name can still be added to it.
    std::string description = "Unknown";
    if (uname(&system) == 0) description = std::string(system.sysname) + " " + system.release;
    if (const auto name = OsReleaseName(); !name.empty()) description += " (" + name + ")";
    return description;
}

void Device::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    Write(State().reachability, reachability);
}

void Device::SetRegionOverride(std::optional<std::string> region) { Write(State().region, std::move(region)); }

void Device::SetUniqueIdentifierOverride(std::optional<std::string> identifier) {
    Write(State().identifier, std::move(identifier));
}

void Device::SetOperatingSystemOverride(std::optional<std::string> description) {
    Write(State().operatingSystem, std::move(description));
}

} // namespace rt::platform
