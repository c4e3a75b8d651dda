#pragma once

#include <optional>
#include <string>

#include "runtime/platform/NetworkReachability.h"

namespace rt::platform {

// What the game may ask about the device. Each answer can be replaced by a test (or a tool) with its Set...Override;
// passing nothing puts the real answer back.
class Device {
public:
    // On desktop: reachable over the local network while an interface other than loopback is up with an address.
    static NetworkReachability Reachability();
    // The two-letter region of the user's locale ("GB" for en_GB.UTF-8); empty when the locale names none.
    static std::string Region();
    // A stable identifier of this installation: 32 hexadecimal digits drawn at random on first use and kept in
    // the app's data folder. It is no hardware id and says nothing about the machine.
    static std::string UniqueIdentifier();
    // The operating system and its version, for example "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))".
    static std::string OperatingSystem();

    static void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
    static void SetRegionOverride(std::optional<std::string> region);
    static void SetUniqueIdentifierOverride(std::optional<std::string> identifier);
    static void SetOperatingSystemOverride(std::optional<std::string> description);
};

} // namespace rt::platform
