/*
 * Tests how an address is passed to an external handler program: which addresses are let through,
 * which are refused and logged, and that an accepted one arrives unchanged as a single argument. A
 * small shell script plays the handler and records its arguments in a file, which the test waits
 * for and compares byte by byte. The handler setting is static, so the fixture resets it after
 * each test.
 */
#include "runtime/platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "runtime/platform/LogCapture.h"
#include "tests/runtime/platform/TempFolder.h"

namespace rt::platform {
namespace {

// A stand-in handler that writes its argument count and each argument, NUL-terminated, to a file.
std::filesystem::path WriteFakeHandler(const std::filesystem::path& folder, const std::filesystem::path& output) {
    const auto script = folder / "fake-open";
    // The script writes to a .tmp file and then renames it, because WaitForFile checks only that
    // the file exists and could otherwise read half of it. Called with the one argument x, it
    // leaves 1, NUL, x, NUL.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" > '" << output.string() << ".tmp'\n"
                          << "mv '" << output.string() << ".tmp' '" << output.string() << "'\n";
    chmod(script.c_str(), 0700);
    return script;
}

// The handler is a separate process; waiting for its file is real time, a few milliseconds in practice.
std::string WaitForFile(const std::filesystem::path& file) {
    // After ten seconds without a file the result is an empty string, so the caller's comparison
    // fails instead of the test hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

class UrlOpenerTest : public testing::Test {
protected:
    void TearDown() override { UrlOpener::SetHandler(""); }
    TempFolder folder;
};

TEST_F(UrlOpenerTest, HostileCharactersReachTheHandlerAsOneArgument) {
    const auto output = folder.Path() / "arguments";
    const auto marker = folder.Path() / "pwned";
    UrlOpener::SetHandler(WriteFakeHandler(folder.Path(), output).string());
    // Were this text run by a shell, the separator, the $( ) or the backquotes would create the
    // marker file. Were it split at spaces or at the newline, the argument count would no longer
    // be 1.
    const std::string url = "market://details?id=x; touch " + marker.string() + " $(touch " + marker.string() +
                            ") `touch " + marker.string() + "` | & > < \"dq\" 'sq' \\ *\n--help\ttab";

    ASSERT_TRUE(UrlOpener::Open(url));
    // The explicit lengths keep the NUL characters, at which a plain literal would end.
    EXPECT_EQ(WaitForFile(output), std::string("1\0", 2) + url + std::string("\0", 1));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpenerTest, RefusesOptionLikeAddressesAndReportsAMissingHandler) {
    LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("--version"));
    EXPECT_FALSE(UrlOpener::Open(""));
    UrlOpener::SetHandler((folder.Path() / "no-such-handler").string());
    EXPECT_FALSE(UrlOpener::Open("https://example.org/"));
    const auto lines = log.Lines();
    // Each of the three refusals logs one line, in call order, so lines[2] belongs to the handler
    // that does not exist.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "URL NOT OPENED: refused address \"--version\"");
    EXPECT_EQ(lines[2].rfind("URL NOT OPENED: cannot start ", 0), 0u) << lines[2];
}

TEST_F(UrlOpenerTest, OnlyWebAndStoreAddressesReachTheHandler) {
    const auto output = folder.Path() / "arguments";
    UrlOpener::SetHandler(WriteFakeHandler(folder.Path(), output).string());
    LogCapture log;
    // The scheme has to match as a whole: httpx is refused although it begins with http. Letter
    // case does not matter, as HTTP in the second list shows.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "kestrel://open", "/usr/bin/xterm",
                                "ftp://example.org/", "smb://host/share", "httpx://example.org/", "mailto:a@b.c"}) {
        EXPECT_FALSE(UrlOpener::Open(refused)) << refused;
    }
    EXPECT_EQ(log.Lines().size(), 8u);
    EXPECT_FALSE(std::filesystem::exists(output));
    for (const char* allowed : {"https://example.org/", "HTTP://example.org/", "market://details?id=x"}) {
        // Without this, WaitForFile would return at once with the arguments left by the previous
        // address.
        std::filesystem::remove(output);
        ASSERT_TRUE(UrlOpener::Open(allowed)) << allowed;
        EXPECT_EQ(WaitForFile(output), std::string("1\0", 2) + allowed + std::string("\0", 1));
    }
}

} // namespace
} // namespace rt::platform
