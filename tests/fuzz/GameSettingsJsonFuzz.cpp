// GameSettings.json: the settings asset, or an exception the start-up reports.
#include "persistence/GameSettings.h"
#include "tests/fuzz/FuzzInput.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        GameSettings::FromAssetJson(fuzz::Text(data, size));
    } catch (const std::exception&) {
    }
    return 0;
}
