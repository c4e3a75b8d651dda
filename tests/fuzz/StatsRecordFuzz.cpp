// The statistics record ("StatsGame"): whatever is stored, loading gives statistics (fresh ones for a record
// that cannot be read) and never throws.
#include "stats/StatsSettings.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshStore().SetString(StatsSettings::KEY_STATS_GAME, fuzz::Text(data, size));
    StatsSettings stats;
    stats.Load();
    stats.UpdateWinRate();
    return 0;
}
