#include "tools/dealgen/DealGenerator.h"

#include "calendar/CalendarParser.h"
#include "tools/dealgen/SolutionText.h"
#include "solver/SolutionVerifier.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <stdexcept>
#include <thread>
#include <vector>

namespace DealGen {

using namespace SolitaireSolver;

namespace {

// Nodes of the first search of a generated deal; deals that need more are left out.
constexpr std::size_t GENERATOR_NODES = 1000000;
// Room for all of those nodes, so the node cap and not the byte budget decides which deals are kept.
constexpr std::size_t GENERATOR_BYTES = std::size_t{128} << 20;
// Shuffles solved side by side per worker before the kept ones are written in shuffle order.
constexpr int BATCH_PER_JOB = 16;

} // namespace

SolverOptions DealGenerator::SolverFor(int draw, int maxRecycles) {
    // The default costs and shortening budgets: the shipped deals were made with them.
    SolverOptions options;
    options.draw = draw;
    options.maxRecycles = maxRecycles;
    options.budgetMs = INT_MAX;
    options.maxNodes = GENERATOR_NODES;
    options.maxBytes = GENERATOR_BYTES;
    options.deterministic = true;
    return options;
}

std::string DealGenerator::Generate(const GeneratorOptions& options, const std::function<void(int, int)>& progress) {
    std::mt19937_64 random(options.seed);
    const SolverOptions solverOptions = SolverFor(options.draw, options.maxRecycles);
    const int jobs = std::max(1, options.jobs);
    std::string resource;
    int kept = 0;
    int tried = 0;
    while (kept < options.count) {
        // One batch of shuffles solved side by side; kept in shuffle order.
        std::vector<Deal> batch;
        int batchSize = std::max(jobs, std::min(jobs * BATCH_PER_JOB, 2 * (options.count - kept)));
        for (int i = 0; i < batchSize; ++i) {
            batch.push_back(Deal::Shuffled(random));
        }
        std::vector<SolveOutcome> outcomes(batch.size());
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (int worker = 0; worker < jobs; ++worker) {
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < batch.size(); i = next++) {
                    outcomes[i] = Solver(batch[i], solverOptions).Solve();
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        for (std::size_t i = 0; i < batch.size() && kept < options.count; ++i) {
            ++tried;
            if (outcomes[i].result == SolveResult::Solved) {
                std::string deck = batch[i].DeckText();
                Verdict verdict = SolutionVerifier::Verify(CalendarParser::DeckParse(deck), outcomes[i].commands,
                                                           options.draw);
                if (!verdict.isWon) {
                    throw std::logic_error("shuffle " + std::to_string(tried) + ": the solution does not replay: " +
                                           verdict.error);
                }
                resource += deck + "\r\n" + SolutionText::Write(outcomes[i].commands) + "\r\n";
                ++kept;
            }
            if (progress) {
                progress(tried, kept);
            }
        }
    }
    return resource;
}

} // namespace DealGen
