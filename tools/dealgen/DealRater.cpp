#include "tools/dealgen/DealRater.h"

#include "calendar/CalendarParser.h"
#include "calendar/DealRatings.h"
#include "calendar/SolutionAsset.h"
#include "tools/dealgen/DealGenerator.h"
#include "solver/Solver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace DealGen {

using namespace SolitaireSolver;
using SolitaireEngine::ContractCommand;

namespace {

// The recycle probes only ask whether fewer turn-overs suffice; a deal that needs a long search for that
// counts as needing more, which is what a player meets too.
constexpr std::size_t PROBE_NODES = 300000;

// Each figure counts by how far it lies from the shipped deals' mean, in their spreads; the bands of the score
// put about a fifth of the shipped deals in each level. Per draw mode: Draw 3 deals are harder as a whole, and a
// player compares deals of the mode they play. Measured with `dealgen rate` on the shipped resources.
struct Spread {
    double mean;
    double spread;
    double Of(double value) const { return (value - mean) / spread; }
};
struct Calibration {
    Spread logNodes, moves, recycles, forced;
    double bands[DealRater::LEVELS - 1];
};
constexpr Calibration DRAW1{{3.890, 0.821}, {76.365, 5.658}, {0.954, 0.638}, {0.191, 0.121},
                            {-0.575, -0.214, 0.127, 0.543}};
constexpr Calibration DRAW3{{4.015, 0.788}, {81.279, 5.089}, {1.439, 0.576}, {0.163, 0.112},
                            {-0.549, -0.151, 0.163, 0.543}};

// How much each figure counts: the search a solution took tracks a person's trial and error best, then the
// length of the game, then the turn-overs it needs; a game of many forced moves asks fewer decisions.
constexpr double SEARCH_WEIGHT = 0.4;
constexpr double LENGTH_WEIGHT = 0.25;
constexpr double RECYCLE_WEIGHT = 0.2;
constexpr double FORCED_WEIGHT = 0.15;

const Calibration& CalibrationFor(int draw) { return draw == 3 ? DRAW3 : DRAW1; }

SolverOptions ProbeOptions(int draw, int maxRecycles) {
    SolverOptions options = DealGenerator::SolverFor(draw, maxRecycles);
    options.shorten = false;
    options.maxNodes = PROBE_NODES;
    return options;
}

// The first engine Move command of a list, or nullptr.
const ContractCommand* FirstMove(const std::vector<ContractCommand>& commands, std::size_t from) {
    for (std::size_t i = from; i < commands.size(); ++i) {
        if (commands[i].action == ContractCommand::State::Move) {
            return &commands[i];
        }
    }
    return nullptr;
}

// Whether a move plays what the table shows now (a column card, a foundation card or the waste top), without
// turning the stock first.
bool IsOnTable(const SolverState& state, const SolverMove& move) {
    using Kind = SolverMove::Kind;
    const bool fromDeck = move.kind == Kind::DeckToFoundation || move.kind == Kind::DeckToColumn;
    return !fromDeck || move.from + 1 == state.waste;
}

// Walks a solution's commands as the solver's moves from the dealt position, counting the moves and the forced
// ones: a move is forced when the table showed it as the one move there was, or showed none, so that the stock
// had to be turned to the card it takes.
void CountForced(const Solver& solver, const Deal& deal, const std::vector<ContractCommand>& commands,
                 DealFigures& figures) {
    SolverState state = SolverState::Initial(deal);
    std::vector<ContractCommand> played;
    solver.AutoPlay(state, &played);
    std::size_t at = played.size();
    std::vector<SolverMove> moves;
    while (const ContractCommand* wanted = FirstMove(commands, at)) {
        solver.Generate(state, moves);
        const auto onTable = std::count_if(moves.begin(), moves.end(),
                                           [&](const SolverMove& move) { return IsOnTable(state, move); });
        bool found = false;
        for (const SolverMove& move : moves) {
            SolverState next = state;
            std::vector<ContractCommand> out;
            solver.Play(next, move, &out);
            const ContractCommand* made = FirstMove(out, 0);
            if (made == nullptr || made->idFrom != wanted->idFrom || made->idTo != wanted->idTo) {
                continue;
            }
            solver.AutoPlay(next, &out);
            ++figures.steps;
            figures.forcedSteps += onTable == 0 || (onTable == 1 && IsOnTable(state, move)) ? 1 : 0;
            state = next;
            at += out.size();
            found = true;
            break;
        }
        if (!found) {
            throw std::logic_error("a solution move is not one of the solver's own");
        }
    }
}

} // namespace

DealFigures DealRater::Measure(const Deal& deal, int draw) {
    SolveOutcome best = Solver(deal, DealGenerator::SolverFor(draw, MAX_RECYCLES)).Solve();
    if (best.result != SolveResult::Solved) {
        return {};
    }
    return Measure(deal, draw, best.commands);
}

DealFigures DealRater::Measure(const Deal& deal, int draw, const std::vector<ContractCommand>& solution) {
    DealFigures figures;
    figures.solved = true;
    for (const ContractCommand& command : solution) {
        figures.cardMoves += command.action == ContractCommand::State::Move ? 1 : 0;
        figures.recycles += command.action == ContractCommand::State::ReverseDeck ? 1 : 0;
    }
    CountForced(Solver(deal, DealGenerator::SolverFor(draw, MAX_RECYCLES)), deal, solution, figures);

    figures.searchNodes = Solver(deal, ProbeOptions(draw, MAX_RECYCLES)).Solve().nodes;
    const int used = figures.recycles;
    for (int limit = 0; limit < used; ++limit) {
        if (Solver(deal, ProbeOptions(draw, limit)).Solve().result == SolveResult::Solved) {
            figures.recycles = limit;
            break;
        }
    }
    return figures;
}

double DealRater::Score(const DealFigures& figures, int draw) {
    const Calibration& c = CalibrationFor(draw);
    const double logNodes = std::log10(static_cast<double>(std::max<std::size_t>(figures.searchNodes, 1)));
    return SEARCH_WEIGHT * c.logNodes.Of(logNodes) + LENGTH_WEIGHT * c.moves.Of(figures.cardMoves) +
           RECYCLE_WEIGHT * c.recycles.Of(figures.recycles) - FORCED_WEIGHT * c.forced.Of(figures.ForcedShare());
}

int DealRater::Rate(const DealFigures& figures, int draw) {
    if (!figures.solved) {
        return 0;
    }
    const double score = Score(figures, draw);
    const Calibration& c = CalibrationFor(draw);
    int level = 1;
    for (double band : c.bands) {
        level += score >= band ? 1 : 0;
    }
    return level;
}

std::string DealRater::RatingsText(const std::string& resourceText, const std::vector<DealFigures>& figures,
                                   int draw) {
    std::ostringstream out;
    out << DealRatings::Header(static_cast<int>(figures.size()), DealRatings::Checksum(resourceText)) << '\n'
        << DealRatings::COLUMNS << '\n';
    for (const DealFigures& f : figures) {
        out << Rate(f, draw) << ',' << f.cardMoves << ',' << f.recycles << ',' << f.steps << ',' << f.forcedSteps
            << ',' << f.searchNodes << '\n';
    }
    return out.str();
}

std::vector<DealFigures> DealRater::MeasureResource(const std::string& resourceText, int draw, int jobs,
                                                    const std::function<void(int)>& progress) {
    SolutionAsset asset(resourceText);
    std::vector<Deal> deals(static_cast<std::size_t>(std::max(asset.Count(), 0)));
    std::vector<std::vector<ContractCommand>> solutions(deals.size());
    for (std::size_t i = 0; i < deals.size(); ++i) {
        solutions[i] = CalendarParser::SolutionCommandsParse(asset.LineText(static_cast<int>(2 * i + 1)));
        deals[i] = Deal::FromCards(CalendarParser::DeckParse(asset.LineText(static_cast<int>(2 * i))));
    }
    std::vector<DealFigures> figures(deals.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> done{0};
    std::mutex reporting;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < std::max(1, jobs); ++worker) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < deals.size(); i = next++) {
                try {
                    figures[i] = Measure(deals[i], draw, solutions[i]);
                } catch (const std::logic_error&) {
                    // A solution of another solver's making: the figures come from a solution of this one.
                    figures[i] = Measure(deals[i], draw);
                }
                int count = ++done;
                if (progress) {
                    std::lock_guard<std::mutex> lock(reporting);
                    progress(count);
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return figures;
}

} // namespace DealGen
