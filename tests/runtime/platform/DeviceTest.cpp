/*
 * Checks what the device reports about itself: region, identifier, operating system and network
 * reachability. The real answers come from locale variables, a file in the data folder and the
 * running system, and each can be replaced by an override. Overrides are state of the whole
 * process, so a test that sets one clears it before it ends, or later tests would see it.
 */
#include "runtime/platform/Device.h"

#include <gtest/gtest.h>

#include <fstream>

#include "runtime/platform/DataFolder.h"
#include "tests/runtime/platform/ScopedEnv.h"
#include "tests/runtime/platform/TempFolder.h"

namespace rt::platform {
namespace {

TEST(DeviceTest, RegionIsTheLocalesTerritory) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* region;
    };
    // "de_at@euro" loses its modifier and is raised to AT, and 419 shows that a numeric territory
    // counts. The three letters of GBR are no territory. LC_ALL wins over LANG, but an empty
    // LC_ALL counts as unset, so the last case gives BR.
    const Case cases[] = {
        {nullptr, "en_GB.UTF-8", "GB"},   {nullptr, "de_at@euro", "AT"}, {nullptr, "es_419.UTF-8", "419"},
        {"fr_CA", "en_US.UTF-8", "CA"},   {nullptr, "C.UTF-8", ""},      {nullptr, "POSIX", ""},
        {nullptr, "en_GBR.UTF-8", ""},    {nullptr, nullptr, ""},        {"", "pt_BR", "BR"},
    };
    // Cleared so that a value from the machine running the test cannot decide the region.
    ScopedEnv messages("LC_MESSAGES", nullptr);
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.lcAll);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Device::Region(), c.region) << (c.lcAll ? c.lcAll : "-") << " / " << (c.lang ? c.lang : "-");
    }
    Device::SetRegionOverride("JP");
    EXPECT_EQ(Device::Region(), "JP");
    Device::SetRegionOverride(std::nullopt);
}

TEST(DeviceTest, IdentifierIsRandomStoredAndStablePerDataFolder) {
    TempFolder first;
    TempFolder second;
    DataFolder::SetOverride(first.Path());
    const std::string identifier = Device::UniqueIdentifier();
    EXPECT_EQ(identifier.size(), 32u);
    // 32 lower case hexadecimal digits, which is 128 bits.
    EXPECT_EQ(identifier.find_first_not_of("0123456789abcdef"), std::string::npos) << identifier;
    std::string stored;
    std::getline(std::ifstream(first.Path() / "device-id"), stored);
    EXPECT_EQ(stored, identifier);

    DataFolder::SetOverride(second.Path());
    const std::string other = Device::UniqueIdentifier();
    EXPECT_NE(other, identifier) << "a new installation draws a new identifier";

    // Back on the first installation (and after a restart, which reads the file) the identifier is the same.
    DataFolder::SetOverride(first.Path());
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
    // Damaged while the other folder is current. An identifier remembered for this folder from the
    // earlier call would equal the old one and fail the check below.
    std::ofstream(second.Path() / "device-id") << "not an identifier\n";
    DataFolder::SetOverride(second.Path());
    EXPECT_NE(Device::UniqueIdentifier(), other) << "a damaged file is replaced";
    DataFolder::SetOverride(std::nullopt);

    // Sixteen digits, half the usual length: an override is handed out as given.
    Device::SetUniqueIdentifierOverride("1234567890abcdef");
    EXPECT_EQ(Device::UniqueIdentifier(), "1234567890abcdef");
    Device::SetUniqueIdentifierOverride(std::nullopt);
}

TEST(DeviceTest, OperatingSystemAndReachabilityCanBeForced) {
    EXPECT_EQ(Device::OperatingSystem().rfind("Linux ", 0), 0u) << Device::OperatingSystem();
    // The real Linux text must not carry the API level that the forced Android text below has.
    EXPECT_EQ(Device::OperatingSystem().find("API-"), std::string::npos);
    Device::SetOperatingSystemOverride("Android OS 11 / API-30 (RP1A)");
    EXPECT_EQ(Device::OperatingSystem(), "Android OS 11 / API-30 (RP1A)");
    Device::SetOperatingSystemOverride(std::nullopt);

    Device::SetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);
    // Replaces the first override without clearing it in between.
    Device::SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Device::SetReachabilityOverride(std::nullopt);
}

} // namespace
} // namespace rt::platform
