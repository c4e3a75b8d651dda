// The stored settings record ("Setting"): parsed, or nothing; and loading it into the settings never throws.
#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    PlayerPrefAPI::ParseSetting(text);
    fuzz::FreshStore().SetString(PlayerPrefAPI::KEY_SETTING, text);
    GameSettings::SetInstance(std::make_shared<GameSettings>());
    PlayerPrefAPI::Get();
    return 0;
}
