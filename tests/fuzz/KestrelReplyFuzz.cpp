// The reward service's answer to a ping, as the manager takes it: the reply's body (a 200 answer) read for the
// device's ID, stored in the save store and logged. An ID that the manager reports as received must be what the
// body gives and must read back from the store as itself.
#include "persistence/ManagerSave.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/platform/FakeHttpClient.h"
#include "runtime/platform/HttpClient.h"
#include "services/Settings.h"
#include "services/kestrel/KestrelReply.h"
#include "services/kestrel/ManagerKestrel.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr const char* SERVICE = "https://kestrel.invalid/api";

rt::platform::FakeHttpClient* http = nullptr;
std::unique_ptr<rt::Engine> engine;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto client = std::make_unique<rt::platform::FakeHttpClient>();
    http = client.get();
    rt::platform::HttpClient::ReplaceCurrent(std::move(client));
    engine = std::make_unique<rt::Engine>(std::make_unique<rt::HeadlessBackend>(rt::Vector2{1080, 1920}));
    engine->SetLogSink([](const std::string& line) {
        if (std::getenv("FUZZ_VERBOSE") != nullptr)
            std::fprintf(stderr, "log: %s\n", line.c_str());
    });
    auto* config = rt::GameObject::Create(Settings::OBJECT_NAME)->AddComponent<Settings>();
    config->gameName = "solitaire";
    rt::GameObject::DontDestroyOnLoad(config->gameObject);
    ManagerKestrel::SetAdvertisingIdSource([] { return std::string(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body = fuzz::Text(data, size);
    fuzz::FreshStore();
    ManagerSave::Unload();
    ManagerSave::Init();
    ManagerKestrel::hasRecievedID = false;
    ManagerKestrel::requestResult.clear();
    ManagerKestrel::url = std::string(SERVICE) + ManagerKestrel::PING_PATH;

    ManagerKestrel::SetupAdvId();
    http->RespondToLast({rt::platform::HttpResponse::Result::Success, 200, body, ""});
    engine->StepFrames(1);

    const bool answered = KestrelReply::IsServiceAnswer(body);
    const auto id = KestrelReply::IdOf(body);
    if (id && (id->find(':') != std::string::npos || id->find('}') != std::string::npos))
        __builtin_trap();
    if (ManagerKestrel::GetRequestStatus() != (answered ? ManagerKestrel::REQUEST_OK : ManagerKestrel::REQUEST_ERROR))
        __builtin_trap();
    if (ManagerKestrel::HasRecievedID()) {
        if (!answered || !id || ManagerSave::KestrelID() != *id)
            __builtin_trap();
        // What the store holds loads back as itself on the next start.
        ManagerSave::Unload();
        ManagerSave::Init();
        if (ManagerSave::KestrelID() != *id)
            __builtin_trap();
    }
    return 0;
}
