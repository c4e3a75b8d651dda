/*
 * Supplies random draws, seeding each generator from the platform or from a shared sequence
 * guarded by a mutex.
 */
#include "engine/Utils.h"

#include <mutex>
#include <optional>

namespace SolitaireEngine {

namespace {

// The process-wide seed sequence; empty while platform seeding is in use.
struct SeedSource {
    std::mutex mutex;
    std::optional<std::mt19937_64> sequence;
};

// A function-local static is built on first use, so a Utils created during static initialisation
// still finds it ready.
SeedSource& Source() {
    static SeedSource source;
    return source;
}

std::uint64_t NextSeed() {
    SeedSource& source = Source();
    {
        std::lock_guard<std::mutex> lock(source.mutex);
        if (source.sequence) {
            return (*source.sequence)();
        }
    }
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

Utils::Utils() : random(NextSeed()) {}

void Utils::SetSeed(std::uint64_t seed) {
    SeedSource& source = Source();
    std::lock_guard<std::mutex> lock(source.mutex);
    // Restarts the sequence even for a repeated seed; existing Utils keep their generators.
    source.sequence.emplace(seed);
}

void Utils::ClearSeed() {
    SeedSource& source = Source();
    std::lock_guard<std::mutex> lock(source.mutex);
    source.sequence.reset();
}

int Utils::Next(int maxExclusive) {
    if (maxExclusive <= 0) {
        return 0;
    }
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<int> draw(0, maxExclusive - 1);
    return draw(random);
}

} // namespace SolitaireEngine
