// A saved match as the next start finds it: the settings record (which holds the deal), the snapshot of the piles,
// the player's steps and the status, replayed by the real game (stage manager, board, resume) headless, then
// played on a little (undo, a draw). Input: the records separated by the byte 0x1E, in the order of RECORDS; an
// absent or empty one is left out of the store.
#include "app/SceneRegistry.h"
#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/AutomationDriver.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/platform/HttpClient.h"
#include "runtime/platform/FakeHttpClient.h"
#include "runtime/platform/Log.h"
#include "tests/fuzz/FuzzInput.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>

namespace {

constexpr char SEPARATOR = '\x1e';
constexpr std::array<const char*, 4> RECORDS{PlayerPrefAPI::KEY_SETTING, PlayerPrefAPI::KEY_DATA_IN_MATCH,
                                             PlayerPrefAPI::KEY_CLICK_CARD, PlayerPrefAPI::KEY_STATUS_IN_MATCH};
constexpr int LOAD_FRAMES = 240;
constexpr double SETTLE_SECONDS = 0.5;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::platform::HttpClient::ReplaceCurrent(std::make_unique<rt::platform::FakeHttpClient>());
    SceneRegistry::RegisterAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    auto& store = fuzz::FreshStore();
    std::size_t from = 0;
    for (const char* key : RECORDS) {
        if (from > text.size())
            break;
        const auto end = std::min(text.find(SEPARATOR, from), text.size());
        if (end > from)
            store.SetString(key, text.substr(from, end - from));
        from = end + 1;
    }
    GameSettings::SetInstance(nullptr);
    try {
        rt::Engine engine(std::make_unique<rt::HeadlessBackend>(rt::Vector2{1080, 1920}));
        engine.SetLogSink([](const std::string& line) {
            if (std::getenv("FUZZ_VERBOSE") != nullptr)
                std::fprintf(stderr, "log: %s\n", line.c_str());
        });
        engine.LoadSceneNow(SceneRegistry::FIRST_SCENE);
        // Until the loading overlay is gone (the match rebuilt, or a new deal under way), and the table settled.
        for (int frame = 0; frame < LOAD_FRAMES && (rt::GameObject::Find("StageManager") == nullptr ||
                                                    rt::GameObject::Find("LoadingScene") != nullptr);
             ++frame)
            engine.StepFrames(1);
        engine.StepSeconds(SETTLE_SECONDS);
        std::istringstream script("tap ButtonUndo\nframes 20\ntap \"Card id: -100\"\nframes 20\ntap ButtonUndo\nframes 20\n");
        std::ostringstream out;
        std::ostringstream err;
        rt::AutomationDriver::RunScript(engine, script, out, err);
        if (std::getenv("FUZZ_VERBOSE") != nullptr)
            std::fprintf(stderr, "%s%s", out.str().c_str(), err.str().c_str());
    } catch (const std::exception& error) {
        // A crash or a sanitizer report is what this looks for; FUZZ_VERBOSE=1 shows what else went wrong.
        if (std::getenv("FUZZ_VERBOSE") != nullptr)
            std::fprintf(stderr, "exception: %s\n", error.what());
    }
    return 0;
}
