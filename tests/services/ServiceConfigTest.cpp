/*
 * Tests that service settings come from shipped values, with a JSON file in the data folder laid
 * over them one member at a time, and that a broken file is logged and changes nothing. The
 * fixture points the data folder at a temporary one, so a test has a local file only once it
 * writes it.
 */
#include "runtime/platform/DataFolder.h"
#include "services/ServiceConfig.h"
#include "tests/runtime/platform/TempFolder.h"
#include "tests/services/ServicesFixture.h"

#include <fstream>

namespace {

class ServiceConfigTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        rt::platform::DataFolder::SetOverride(folder.Path());
    }
    void TearDown() override {
        rt::platform::DataFolder::SetOverride(std::nullopt);
        // Drops the configuration held for Current, so that a later test does not get values read
        // from this test's folder.
        ServiceConfig::Reset();
        ServicesFixture::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next Load.
    void Local(const std::string& text) { std::ofstream(folder.Path() / ServiceConfig::FILE_NAME) << text; }

    rt::platform::TempFolder folder;
};

TEST_F(ServiceConfigTest, TheShippedFileNamesNoServiceAndTheDataFoldersFileOverridesMemberByMember) {
    const ServiceConfig shipped = ServiceConfig::Load();
    EXPECT_EQ(shipped.kestrelApi, "");
    EXPECT_EQ(shipped.kestrelPublicKey, "");
    EXPECT_EQ(shipped.trustedCaFile, "");

    Local("{\"kestrelApi\":\"https://127.0.0.1:4443\",\"trustedCaFile\":\"/tmp/ca.pem\",\"gameSlug\":7}");
    const ServiceConfig local = ServiceConfig::Load();
    EXPECT_EQ(local.kestrelApi, "https://127.0.0.1:4443");
    EXPECT_EQ(local.trustedCaFile, "/tmp/ca.pem");
    // A member of the wrong kind keeps the shipped value.
    EXPECT_EQ(local.gameSlug, shipped.gameSlug);
    EXPECT_EQ(local.remoteConfig, shipped.remoteConfig);

    // Makes sure Current answers from the file written above and not from a configuration held
    // earlier.
    ServiceConfig::Reset();
    EXPECT_EQ(ServiceConfig::Current().kestrelApi, "https://127.0.0.1:4443");
}

TEST_F(ServiceConfigTest, AnUnreadableOverrideIsLoggedAndIgnored) {
    // The text breaks off after the colon, so it is not valid JSON.
    Local("{\"kestrelApi\": ");
    EXPECT_EQ(ServiceConfig::Load().kestrelApi, "");
    bool logged = false;
    for (const auto& line : log.Lines())
        logged = logged || line.rfind("SERVICE CONFIG UNREADABLE", 0) == 0;
    EXPECT_TRUE(logged);
}

} // namespace
