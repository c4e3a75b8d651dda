// The solution text of a prepared deal: contract commands, or invalid_argument.
#include "calendar/CalendarParser.h"
#include "tests/fuzz/FuzzInput.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        CalendarParser::SolutionCommandsParse(fuzz::Text(data, size));
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
