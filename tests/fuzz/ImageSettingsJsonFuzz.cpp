// ImageSettings.json: the card art settings, or an exception the start-up reports.
#include "tests/fuzz/FuzzInput.h"
#include "view/board/ImageSettings.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ImageSettings::FromJson(fuzz::Text(data, size));
    } catch (const std::exception&) {
    }
    return 0;
}
