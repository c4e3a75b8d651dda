// A ratings file against a small deals file: either no ratings at all, or one rating from 0 to 5 for each deal,
// found again by the deal's deck text, and each deal drawn for its rating has it. The first byte chooses whether
// the input follows the deals' own header line, so the search reaches the body of a file that names its deals.
#include "calendar/DealRatings.h"
#include "calendar/SolutionAsset.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

std::string Resource() {
    std::string text;
    for (int deal = 0; deal < 3; ++deal) {
        for (int i = 0; i < 52; ++i) {
            const int id = 100 * deal + i + 1;
            text += (i > 0 ? "*" : "") + std::to_string(id) + ":" + std::to_string(i % 13 + 1) + ":" +
                    std::to_string(i / 13) + ":0";
        }
        text += "\r\n2:" + std::to_string(100 * deal + 1) + ":-1\r\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string resource = Resource();
    static const SolutionAsset deals(resource);
    if (size == 0)
        return 0;
    std::string text = fuzz::Text(data + 1, size - 1);
    if (data[0] & 1)
        text = DealRatings::Header(deals.Count(), DealRatings::Checksum(resource)) + "\n" + text;
    const auto ratings = DealRatings::Parse(text, resource);
    if (!ratings)
        return 0;
    if (ratings->Count() != deals.Count())
        __builtin_trap();
    SolutionAsset asset(resource);
    for (int deal = 0; deal < ratings->Count(); ++deal) {
        const int rating = ratings->Of(deal);
        if (rating < 0 || rating > DealRatings::LEVELS || ratings->OfDeck(deals.LineText(2 * deal)) != rating)
            __builtin_trap();
        if (rating > 0 && ratings->OfDeck(asset.Get(&*ratings, rating)[0]) != rating)
            __builtin_trap();
    }
    return 0;
}
