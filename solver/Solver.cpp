#include "solver/Solver.h"

#include "solver/VisitedSet.h"

#include "engine/Logic.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace SolitaireSolver {

using SolitaireEngine::ContractCommand;
using State = ContractCommand::State;

namespace {

// Costs in tenths of a card move; stock turns and turn-overs cost what the options say.
constexpr int MOVE_COST = 10;
// Weight of a face-down card in the estimate of the remaining work.
constexpr int DOWN_COST = 10;
// Weights of the estimate, in tenths: the first search leans on it for speed, the later ones less.
constexpr int FIRST_WEIGHT = 20;
constexpr int SHORTENING_WEIGHTS[] = {15, 12};

constexpr int MAX_RECYCLES = 250;
constexpr int FIRST_COLUMN_HOLDER = -105;
constexpr std::uint32_t NO_PARENT = UINT32_MAX;
// Nodes down a line from one kept position to the next, and the nodes per checkpoint reserved. When the
// checkpoints run out the lines below simply grow longer, which costs time, not room.
constexpr std::size_t CHECKPOINT_DEPTH = 8;
constexpr std::size_t CHECKPOINT_SHARE = 8;
// The share of the byte budget a search starts in, and how much larger each further try is.
constexpr std::size_t FIRST_BUDGET_SHARE = 64;
constexpr std::size_t MIN_FIRST_BYTES = std::size_t{256} << 10;
constexpr std::size_t BUDGET_GROWTH = 8;

} // namespace

const char* ResultName(SolveResult result) {
    switch (result) {
    case SolveResult::Solved:
        return "solved";
    case SolveResult::Unsolvable:
        return "unsolvable";
    case SolveResult::NodeCap:
        return "node cap";
    case SolveResult::MemoryCap:
        return "memory cap";
    case SolveResult::Cancelled:
        return "cancelled";
    case SolveResult::Timeout:
        break;
    }
    return "timeout";
}

Solver::Solver(const Deal& deal, SolverOptions options) : Solver(TablePosition::Dealt(deal), options) {}

Solver::Solver(const TablePosition& position, SolverOptions options) : options(options) {
    std::string fault = position.Fault();
    if (!fault.empty()) {
        throw std::invalid_argument("not a table in play: " + fault);
    }
    // Recycles count from the position on; the count is kept in a byte, and more turn-overs than this
    // are never worth searching.
    if (position.recyclesLeft != TablePosition::UNLIMITED) {
        this->options.maxRecycles = position.recyclesLeft;
    }
    this->options.maxRecycles = std::clamp(this->options.maxRecycles, 0, MAX_RECYCLES);
    ids = position.ids;
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        const TablePosition::Column& pile = position.columns[column];
        for (std::size_t i = 0; i < pile.down.size(); ++i) {
            deal.cards[static_cast<std::size_t>(Deal::ColumnStart(column)) + i] = static_cast<std::uint8_t>(pile.down[i]);
        }
        start.down[column] = static_cast<std::uint8_t>(pile.down.size());
        start.len[column] = static_cast<std::uint8_t>(pile.up.size());
        for (std::size_t i = 0; i < pile.up.size(); ++i) {
            start.up[column][i] = static_cast<std::uint8_t>(pile.up[i]);
        }
    }
    for (std::size_t i = 0; i < position.deck.size(); ++i) {
        deal.cards[Deal::STOCK_START + i] = static_cast<std::uint8_t>(position.deck[i]);
    }
    start.stock = (1u << position.deck.size()) - 1;
    start.waste = static_cast<std::uint8_t>(position.waste);
    for (std::size_t suit = 0; suit < 4; ++suit) {
        start.foundation[suit] = static_cast<std::uint8_t>(position.foundation[suit]);
    }
}

int Solver::DeckPosition(const SolverState& state, int index) {
    std::uint32_t rest = state.stock;
    for (int i = 0; i < index; ++i) {
        rest &= rest - 1;
    }
    return std::countr_zero(rest);
}

int Solver::DeckCards(const SolverState& state, std::uint8_t* codes, std::uint8_t* positions) const {
    int count = 0;
    for (int position = 0; position < Deal::STOCK_COUNT; ++position) {
        if (state.stock & (1u << position)) {
            if (codes) {
                codes[count] = deal.cards[Deal::STOCK_START + position];
            }
            if (positions) {
                positions[count] = static_cast<std::uint8_t>(position);
            }
            ++count;
        }
    }
    return count;
}

int Solver::FoundationTarget(const SolverState& state, int suit) const {
    int count = state.foundation[suit];
    return count == 0 ? SolitaireEngine::Logic::ThronHolderForSuit(suit) : Id(suit * 13 + count - 1);
}

int Solver::ColumnTarget(const SolverState& state, int column) const {
    int top = state.Top(column);
    return top == SolverState::NO_CARD ? FIRST_COLUMN_HOLDER - column : Id(top);
}

bool Solver::IsSafe(const SolverState& state, int code) const {
    int rank = Deal::Rank(code);
    int suit = Deal::Suit(code);
    if (state.foundation[suit] != rank - 1) {
        return false;
    }
    if (rank <= 2) {
        return true;
    }
    // Nothing still out of the foundations can need this card as a place to rest.
    int other = Deal::IsRed(code) ? 2 : 0;
    return state.foundation[other] >= rank - 1 && state.foundation[other + 1] >= rank - 1 &&
           state.foundation[suit ^ 1] >= rank - 2;
}

int Solver::ReachDeck(SolverState& state, int position, Commands* out) const {
    const int target = position + 1;
    if (state.waste == target) {
        return 0;
    }
    const int count = std::popcount(state.stock);
    int cost = 0;
    auto shiftTo = [&](int goal) {
        if (!out && state.waste < goal) {
            // The same turns at once: each shows `draw` more cards, the last one what is left.
            int turns = (goal - state.waste + options.draw - 1) / options.draw;
            state.waste = static_cast<std::uint8_t>(std::min(state.waste + turns * options.draw, count));
            cost += turns * costs.shift;
            return;
        }
        while (state.waste < goal) {
            int step = std::min(options.draw, count - state.waste);
            if (out) {
                if (options.draw == 1) {
                    out->emplace_back(State::ShiftDeckOnece);
                } else {
                    out->emplace_back(step == 3 ? State::ShiftDeckThird
                                                : step == 2 ? State::ShiftDeckTwice : State::ShiftDeckOnece);
                }
            }
            state.waste = static_cast<std::uint8_t>(state.waste + step);
            cost += costs.shift;
        }
    };
    int forward = state.waste;
    while (forward < target) {
        forward = std::min(forward + options.draw, count);
    }
    if (forward != target) {
        shiftTo(count);
        if (out) {
            out->emplace_back(State::ReverseDeck);
        }
        state.waste = 0;
        ++state.recycles;
        cost += costs.recycle;
    }
    shiftTo(target);
    return cost;
}

void Solver::TurnUncovered(SolverState& state, int column, Commands* out) const {
    if (state.len[column] != 0 || state.down[column] == 0) {
        return;
    }
    --state.down[column];
    int card = deal.cards[Deal::ColumnStart(column) + state.down[column]];
    state.up[column][0] = static_cast<std::uint8_t>(card);
    state.len[column] = 1;
    if (out) {
        out->emplace_back(State::TurnCard, Id(card));
    }
}

int Solver::Play(SolverState& state, const SolverMove& move, Commands* out) const {
    int cost = MOVE_COST;
    auto emitMove = [&](int card, int target) {
        if (out) {
            out->emplace_back(State::Move, Id(card), target);
        }
    };
    auto pushOnColumn = [&](int column, int card) {
        state.up[column][state.len[column]] = static_cast<std::uint8_t>(card);
        ++state.len[column];
    };
    switch (move.kind) {
    case SolverMove::Kind::DeckToFoundation:
    case SolverMove::Kind::DeckToColumn: {
        cost += ReachDeck(state, move.from, out);
        const int position = DeckPosition(state, move.from);
        const int card = deal.cards[static_cast<std::size_t>(Deal::STOCK_START + position)];
        bool toFoundation = move.kind == SolverMove::Kind::DeckToFoundation;
        emitMove(card, toFoundation ? FoundationTarget(state, Deal::Suit(card)) : ColumnTarget(state, move.to));
        state.stock &= ~(1u << position);
        state.waste = move.from;
        if (toFoundation) {
            ++state.foundation[Deal::Suit(card)];
        } else {
            pushOnColumn(move.to, card);
        }
        break;
    }
    case SolverMove::Kind::ColumnToFoundation: {
        int card = state.Top(move.from);
        emitMove(card, FoundationTarget(state, Deal::Suit(card)));
        --state.len[move.from];
        ++state.foundation[Deal::Suit(card)];
        TurnUncovered(state, move.from, out);
        break;
    }
    case SolverMove::Kind::ColumnToColumn: {
        emitMove(state.up[move.from][move.index], ColumnTarget(state, move.to));
        for (int i = move.index; i < state.len[move.from]; ++i) {
            pushOnColumn(move.to, state.up[move.from][i]);
        }
        state.len[move.from] = move.index;
        TurnUncovered(state, move.from, out);
        break;
    }
    case SolverMove::Kind::FoundationToColumn: {
        int card = move.from * 13 + state.foundation[move.from] - 1;
        emitMove(card, ColumnTarget(state, move.to));
        --state.foundation[move.from];
        pushOnColumn(move.to, card);
        break;
    }
    }
    return cost;
}

int Solver::AutoPlay(SolverState& state, Commands* out) const {
    // Only the next card of a suit can go up: a bit per card code, so most tops are passed over at once.
    auto nextCards = [&state] {
        std::uint64_t next = 0;
        for (int suit = 0; suit < 4; ++suit) {
            if (state.foundation[suit] < 13) {
                next |= std::uint64_t{1} << (suit * 13 + state.foundation[suit]);
            }
        }
        return next;
    };
    int cost = 0;
    bool played = true;
    while (played) {
        played = false;
        std::uint64_t next = nextCards();
        for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
            int top = state.Top(column);
            if ((next >> top & 1) != 0 && IsSafe(state, top)) {
                cost += Play(state, {SolverMove::Kind::ColumnToFoundation, static_cast<std::uint8_t>(column), 0, 0}, out);
                played = true;
                next = nextCards();
            }
        }
        if (state.waste > 0) {
            const int top = deal.cards[static_cast<std::size_t>(Deal::STOCK_START + DeckPosition(state, state.waste - 1))];
            if ((next >> top & 1) != 0 && IsSafe(state, top)) {
                auto position = static_cast<std::uint8_t>(state.waste - 1);
                cost += Play(state, {SolverMove::Kind::DeckToFoundation, position, 0, 0}, out);
                played = true;
            }
        }
    }
    return cost;
}

void Solver::Generate(const SolverState& state, std::vector<SolverMove>& moves) const {
    moves.clear();
    using Kind = SolverMove::Kind;
    auto fitsFoundation = [&](int card) { return state.foundation[Deal::Suit(card)] == Deal::Rank(card) - 1; };
    int emptyColumn = -1;
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        if (state.len[column] == 0 && state.down[column] == 0) {
            emptyColumn = column;
            break;
        }
    }
    // The columns whose top takes each card: one rank lower, the other colour.
    std::array<std::uint8_t, Deal::CARD_COUNT> takenBy{};
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        int top = state.Top(column);
        if (top != SolverState::NO_CARD && Deal::Rank(top) > 1) {
            int suit = Deal::IsRed(top) ? 2 : 0;
            int rank = Deal::Rank(top) - 1;
            takenBy[static_cast<std::size_t>(suit * 13 + rank - 1)] |= static_cast<std::uint8_t>(1u << column);
            takenBy[static_cast<std::size_t>((suit + 1) * 13 + rank - 1)] |= static_cast<std::uint8_t>(1u << column);
        }
    }
    // Columns that a card may join: a matching top, or the first empty column for a King.
    auto forEachTarget = [&](int card, int skip, auto add) {
        if (Deal::Rank(card) == 13) {
            if (emptyColumn >= 0 && emptyColumn != skip) {
                add(emptyColumn);
            }
            return;
        }
        for (unsigned columns = takenBy[static_cast<std::size_t>(card)] & ~(1u << (skip & 7)); columns != 0;
             columns &= columns - 1) {
            add(std::countr_zero(columns));
        }
    };

    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        int top = state.Top(column);
        if (top != SolverState::NO_CARD && fitsFoundation(top)) {
            moves.push_back({Kind::ColumnToFoundation, static_cast<std::uint8_t>(column), 0, 0});
        }
    }

    // Every deck card that stock turns (within the recycle limit) can bring to the waste top.
    std::uint8_t codes[Deal::STOCK_COUNT];
    const int count = DeckCards(state, codes, nullptr);
    bool seen[Deal::STOCK_COUNT] = {};
    auto addDeck = [&](int position) {
        if (seen[position]) {
            return;
        }
        seen[position] = true;
        int card = codes[position];
        auto from = static_cast<std::uint8_t>(position);
        if (fitsFoundation(card)) {
            moves.push_back({Kind::DeckToFoundation, from, 0, 0});
        }
        forEachTarget(card, -1, [&](int column) {
            moves.push_back({Kind::DeckToColumn, from, static_cast<std::uint8_t>(column), 0});
        });
    };
    if (state.waste > 0) {
        addDeck(state.waste - 1);
    }
    for (int reach = state.waste; reach < count;) {
        reach = std::min(reach + options.draw, count);
        addDeck(reach - 1);
    }
    if (state.recycles < options.maxRecycles) {
        for (int reach = 0; reach < count;) {
            reach = std::min(reach + options.draw, count);
            addDeck(reach - 1);
        }
    }

    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        const int length = state.len[column];
        for (int index = 0; index < length; ++index) {
            int card = state.up[column][index];
            if (index > 0) {
                // Splitting a run mostly pays only when the card it uncovers goes up.
                if (!options.complete && !fitsFoundation(state.up[column][index - 1])) {
                    continue;
                }
            } else if (state.down[column] == 0 && Deal::Rank(card) == 13) {
                continue; // a King already at the bottom of a column
            }
            forEachTarget(card, column, [&](int target) {
                moves.push_back({Kind::ColumnToColumn, static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(target),
                                 static_cast<std::uint8_t>(index)});
            });
        }
    }

    // A foundation card comes back down only when a waiting card of the next lower rank can then join it.
    for (int suit = 0; suit < 4; ++suit) {
        int rank = state.foundation[suit];
        if (rank < 2 || rank == 13) {
            continue;
        }
        int card = suit * 13 + rank - 1;
        bool enables = false;
        int lowerRank = rank - 1;
        for (int i = 0; i < count && !enables; ++i) {
            enables = Deal::Rank(codes[i]) == lowerRank && Deal::IsRed(codes[i]) != Deal::IsRed(card);
        }
        for (int column = 0; column < Deal::COLUMN_COUNT && !enables; ++column) {
            int bottom = state.len[column] > 0 ? state.up[column][0] : SolverState::NO_CARD;
            enables = bottom != SolverState::NO_CARD && Deal::Rank(bottom) == lowerRank &&
                      Deal::IsRed(bottom) != Deal::IsRed(card);
        }
        if (!enables && !options.complete) {
            continue;
        }
        forEachTarget(card, -1, [&](int column) {
            moves.push_back({Kind::FoundationToColumn, static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(column), 0});
        });
    }
}

int Solver::Heuristic(const SolverState& state) const {
    return MOVE_COST * (Deal::CARD_COUNT - state.FoundationTotal()) + DOWN_COST * state.DownTotal();
}

namespace {

// A move in 15 bits: kind (3), deck position or source (5), destination column (3), run index (4).
constexpr std::uint16_t CHECKPOINT_FLAG = 0x8000;

std::uint16_t Encode(const SolverMove& move) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(move.kind) | move.from << 3 | move.to << 8 | move.index << 11);
}

SolverMove Decode(std::uint16_t code) {
    return {static_cast<SolverMove::Kind>(code & 7), static_cast<std::uint8_t>((code >> 3) & 31),
            static_cast<std::uint8_t>((code >> 8) & 7), static_cast<std::uint8_t>((code >> 11) & 15)};
}

} // namespace

Solver::Search Solver::Run(int weightTenths, int costBound, Clock::time_point deadline, std::size_t nodeLimit,
                           const std::stop_token& stop) const {
    // Most searches end after a few thousand nodes; a table sized for millions would spread their few
    // entries over as many fresh pages. So a search starts in a small share of the budget and, when that
    // fills, runs again in a share eight times larger: the same search, since nothing but the cap
    // depends on the size, for at most an eighth more work.
    std::size_t share = std::max(options.maxBytes / FIRST_BUDGET_SHARE, MIN_FIRST_BYTES);
    while (true) {
        Search search = RunWithin(std::min(share, options.maxBytes), weightTenths, costBound, deadline, nodeLimit, stop);
        if (search.result != SolveResult::MemoryCap || share >= options.maxBytes) {
            return search;
        }
        share *= BUDGET_GROWTH;
    }
}

Solver::Search Solver::RunWithin(std::size_t maxBytes, int weightTenths, int costBound, Clock::time_point deadline,
                                 std::size_t nodeLimit, const std::stop_token& stop) const {
    // A node is the move that reached it and a link to its parent. One node in CHECKPOINT_DEPTH down each
    // line links to a checkpoint instead, which keeps the real parent and the position packed; a node's
    // position is played again from the checkpoint above it when the node is taken from the open list.
    struct Checkpoint {
        PackedState state;
        std::uint32_t parent;
    };
    // Lowest estimate first; among equals the deeper node, which reaches a win sooner. Both in one word.
    struct Entry {
        std::uint32_t order; // (MAX_COST - estimate) << 16 | cost
        std::uint32_t node;
        bool operator<(const Entry& other) const { return order < other.order; }
    };
    constexpr int MAX_COST = VisitedSet::MAX_COST;
    auto orderOf = [](int f, int g) { return static_cast<std::uint32_t>(MAX_COST - f) << 16 | static_cast<std::uint32_t>(g); };

    // Every node has one open entry and one visited entry at most, so the storage is reserved here from
    // the byte budget and nothing grows while the search runs. The cap is checked before a node is
    // expanded, so room is kept for the children of the last one.
    constexpr std::size_t EXPANSION_ROOM = 256;
    constexpr std::size_t NODE_BYTES = sizeof(std::uint32_t) + sizeof(std::uint16_t) + sizeof(Entry) +
                                       VisitedSet::SLOT_BYTES * VisitedSet::SLOTS_PER_FOUR_POSITIONS / 4;
    const std::size_t fixedBytes = 2 * EXPANSION_ROOM * (NODE_BYTES + sizeof(Checkpoint)) + 1024 * VisitedSet::SLOT_BYTES;
    const std::size_t perNodeTimesShare = NODE_BYTES * CHECKPOINT_SHARE + sizeof(Checkpoint);
    std::size_t affordable = maxBytes > fixedBytes ? (maxBytes - fixedBytes) * CHECKPOINT_SHARE / perNodeTimesShare : 0;
    const std::size_t limit = std::min(nodeLimit, std::max<std::size_t>(affordable, 1));
    const SolveResult capResult = limit < nodeLimit ? SolveResult::MemoryCap : SolveResult::NodeCap;

    Search search;
    std::vector<std::uint32_t> links;
    std::vector<std::uint16_t> codes;
    links.reserve(limit + EXPANSION_ROOM);
    codes.reserve(limit + EXPANSION_ROOM);
    std::vector<Checkpoint> checkpoints;
    checkpoints.reserve(limit / CHECKPOINT_SHARE + EXPANSION_ROOM);
    std::vector<Entry> open;
    open.reserve(limit + EXPANSION_ROOM);
    VisitedSet visited(limit + EXPANSION_ROOM, (limit + EXPANSION_ROOM) / 4 * VisitedSet::SLOTS_PER_FOUR_POSITIONS *
                                                   VisitedSet::SLOT_BYTES + 1024 * VisitedSet::SLOT_BYTES);
    // What the storage holds when the search ends, so a reallocation would show.
    auto finish = [&](SolveResult result) {
        search.result = result;
        search.nodes = links.size();
        search.reservedBytes = links.capacity() * sizeof(std::uint32_t) + codes.capacity() * sizeof(std::uint16_t) +
                               checkpoints.capacity() * sizeof(Checkpoint) + open.capacity() * sizeof(Entry) +
                               visited.ReservedBytes();
        return search;
    };
    auto push = [&](Entry entry) {
        open.push_back(entry);
        std::push_heap(open.begin(), open.end());
    };
    auto parentOf = [&](std::uint32_t node) {
        return codes[node] & CHECKPOINT_FLAG ? checkpoints[links[node]].parent : links[node];
    };

    SolverState root = start;
    int rootCost = AutoPlay(root, nullptr);
    PackedState packedRoot = root.Pack();
    int rootEstimate = rootCost + weightTenths * Heuristic(root) / 10;
    if (rootEstimate > MAX_COST) {
        return finish(SolveResult::NodeCap);
    }
    checkpoints.push_back({packedRoot, NO_PARENT});
    links.push_back(0);
    codes.push_back(CHECKPOINT_FLAG);
    visited.Offer(SolverState::CanonicalKey(packedRoot), rootCost, root.recycles);
    push({orderOf(rootEstimate, rootCost), 0});

    std::vector<SolverMove> moves;
    std::vector<std::uint16_t> path;
    std::size_t pops = 0;
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end());
        const Entry entry = open.back();
        open.pop_back();
        const int g = static_cast<int>(entry.order & 0xFFFF);

        // The position: its checkpoint, then the moves below it.
        path.clear();
        std::uint32_t at = entry.node;
        while (!(codes[at] & CHECKPOINT_FLAG)) {
            path.push_back(codes[at]);
            at = links[at];
        }
        SolverState state = SolverState::Unpack(checkpoints[links[at]].state);
        for (auto step = path.rbegin(); step != path.rend(); ++step) {
            Play(state, Decode(*step), nullptr);
            AutoPlay(state, nullptr);
        }
        const bool checkpointDue = path.size() + 1 >= CHECKPOINT_DEPTH;

        if (state.IsWon()) {
            for (std::uint32_t node = entry.node; node != 0; node = parentOf(node)) {
                search.line.push_back(Decode(codes[node] & ~CHECKPOINT_FLAG));
            }
            std::reverse(search.line.begin(), search.line.end());
            search.cost = g;
            return finish(SolveResult::Solved);
        }
        if (stop.stop_requested()) {
            return finish(SolveResult::Cancelled);
        }
        if ((++pops & 255) == 0 && Clock::now() >= deadline) {
            return finish(SolveResult::Timeout);
        }
        if (links.size() >= limit) {
            return finish(capResult);
        }
        Generate(state, moves);
        for (const SolverMove& move : moves) {
            SolverState child = state;
            int childCost = g + Play(child, move, nullptr);
            childCost += AutoPlay(child, nullptr);
            if (child.recycles > options.maxRecycles) {
                continue;
            }
            if (costBound > 0 && childCost + MOVE_COST * (Deal::CARD_COUNT - child.FoundationTotal()) >= costBound) {
                continue;
            }
            const int estimate = childCost + weightTenths * Heuristic(child) / 10;
            if (estimate > MAX_COST) {
                continue; // beyond what the open list can order; no winning line costs this much
            }
            PackedState packed = child.Pack();
            VisitedSet::Answer answer = visited.Offer(SolverState::CanonicalKey(packed), childCost, child.recycles);
            if (answer == VisitedSet::Answer::Full) {
                return finish(SolveResult::MemoryCap);
            }
            if (answer == VisitedSet::Answer::Seen) {
                continue;
            }
            if (links.size() == links.capacity()) {
                return finish(capResult); // never reallocate past the reservation
            }
            auto index = static_cast<std::uint32_t>(links.size());
            if (checkpointDue && checkpoints.size() < checkpoints.capacity()) {
                links.push_back(static_cast<std::uint32_t>(checkpoints.size()));
                checkpoints.push_back({packed, entry.node});
                codes.push_back(Encode(move) | CHECKPOINT_FLAG);
            } else {
                links.push_back(entry.node);
                codes.push_back(Encode(move));
            }
            push({orderOf(estimate, childCost), index});
        }
    }
    return finish(SolveResult::Unsolvable);
}

int Solver::LineCost(const std::vector<SolverMove>& line) const {
    SolverState state = start;
    int cost = AutoPlay(state, nullptr);
    for (const SolverMove& move : line) {
        cost += Play(state, move, nullptr);
        cost += AutoPlay(state, nullptr);
    }
    return cost;
}

std::vector<SolverMove> Solver::CutDetours(std::vector<SolverMove> line, const std::stop_token& stop) const {
    std::vector<SolverMove> first;
    std::vector<SolverMove> second;
    std::size_t from = 0;
    bool cut = true;
    while (cut && !stop.stop_requested()) {
        cut = false;
        // The positions along the line and the cost of each step.
        std::vector<SolverState> states;
        std::vector<int> costBefore{0};
        std::unordered_map<StateKey, std::size_t, StateKeyHash> where;
        SolverState state = start;
        AutoPlay(state, nullptr);
        states.push_back(state);
        for (const SolverMove& move : line) {
            int cost = Play(state, move, nullptr);
            cost += AutoPlay(state, nullptr);
            costBefore.push_back(costBefore.back() + cost);
            states.push_back(state);
        }
        for (std::size_t j = 0; j < states.size(); ++j) {
            where[SolverState::ExactKey(states[j].Pack())] = j;
        }
        // From each position, one or two moves that reach a later position of the line more cheaply.
        for (std::size_t i = from; i + 2 < states.size() && !cut && !stop.stop_requested(); ++i) {
            std::size_t bestEnd = 0;
            int bestSaving = 0;
            std::vector<SolverMove> bestSteps;
            auto consider = [&](const SolverState& reached, int cost, std::vector<SolverMove> steps) {
                auto found = where.find(SolverState::ExactKey(reached.Pack()));
                if (found == where.end() || found->second <= i + steps.size()) {
                    return;
                }
                std::size_t end = found->second;
                int saving = costBefore[end] - costBefore[i] - cost;
                if (saving > bestSaving && reached.recycles <= states[end].recycles) {
                    bestEnd = end;
                    bestSaving = saving;
                    bestSteps = std::move(steps);
                }
            };
            Generate(states[i], first);
            for (const SolverMove& move : first) {
                SolverState child = states[i];
                int cost = Play(child, move, nullptr);
                cost += AutoPlay(child, nullptr);
                consider(child, cost, {move});
                if (i + 3 >= states.size()) {
                    continue;
                }
                Generate(child, second);
                for (const SolverMove& next : second) {
                    SolverState grandchild = child;
                    int more = Play(grandchild, next, nullptr);
                    more += AutoPlay(grandchild, nullptr);
                    consider(grandchild, cost + more, {move, next});
                }
            }
            if (bestEnd != 0) {
                line.erase(line.begin() + static_cast<std::ptrdiff_t>(i), line.begin() + static_cast<std::ptrdiff_t>(bestEnd));
                line.insert(line.begin() + static_cast<std::ptrdiff_t>(i), bestSteps.begin(), bestSteps.end());
                from = i > 0 ? i - 1 : 0;
                cut = true;
            }
        }
    }
    return line;
}

Solver::Commands Solver::ToCommands(const std::vector<SolverMove>& line) const {
    Commands commands;
    SolverState state = start;
    AutoPlay(state, &commands);
    for (const SolverMove& move : line) {
        Play(state, move, &commands);
        AutoPlay(state, &commands);
    }
    return commands;
}

void Solver::CountFigures(const std::vector<SolverMove>& line, SolveOutcome& outcome) const {
    outcome.commands.clear();
    SolverState state = start;
    std::vector<SolverMove> moves;
    auto countAuto = [&](std::size_t before) {
        for (std::size_t i = before; i < outcome.commands.size(); ++i) {
            outcome.autoMoves += outcome.commands[i].action == State::Move ? 1 : 0;
        }
    };
    std::size_t before = outcome.commands.size();
    AutoPlay(state, &outcome.commands);
    countAuto(before);
    for (const SolverMove& move : line) {
        Generate(state, moves);
        outcome.forcedMoves += moves.size() == 1 ? 1 : 0;
        Play(state, move, &outcome.commands);
        before = outcome.commands.size();
        AutoPlay(state, &outcome.commands);
        countAuto(before);
    }
    for (const ContractCommand& command : outcome.commands) {
        outcome.cardMoves += command.action == State::Move ? 1 : 0;
        outcome.recycles += command.action == State::ReverseDeck ? 1 : 0;
    }
}

SolveOutcome Solver::Solve(std::stop_token stop) {
    const Clock::time_point begin = Clock::now();
    const Clock::time_point deadline = begin + std::chrono::milliseconds(options.budgetMs);
    SolveOutcome outcome;
    auto finish = [&](SolveResult result) {
        outcome.result = result;
        outcome.ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        return outcome;
    };

    costs = {options.shiftCost, options.recycleCost};
    Search first = Run(FIRST_WEIGHT, 0, deadline, options.maxNodes, stop);
    outcome.nodes = first.nodes;
    outcome.firstNodes = first.nodes;
    outcome.peakBytes = first.reservedBytes;
    const bool capped = first.result == SolveResult::NodeCap || first.result == SolveResult::MemoryCap;
    if (capped && options.retryRecycleCost >= 0) {
        // Another way through: with turn-overs cheap the search goes down other lines first.
        costs = {options.shortenShiftCost, options.retryRecycleCost};
        Search retry = Run(FIRST_WEIGHT, 0, deadline, options.maxNodes, stop);
        outcome.nodes += retry.nodes;
        outcome.firstNodes += retry.nodes;
        outcome.peakBytes = std::max(outcome.peakBytes, retry.reservedBytes);
        // A win decides the deal, and so does a loss, since a lost deal is lost whatever the costs; when the
        // retry stops undecided too, the first search's cap stands.
        if (retry.result == SolveResult::Solved || retry.result == SolveResult::Unsolvable) {
            first = std::move(retry);
        }
    }
    if (first.result != SolveResult::Solved) {
        return finish(first.result);
    }
    std::vector<SolverMove> line = first.line;
    if (options.shorten) {
        // The shorter lines are measured by the shortening's own costs.
        costs = {options.shortenShiftCost, options.shortenRecycleCost};
        line = CutDetours(line, stop);
        int best = LineCost(line);
        // A tighter search within a bounded share of the budget, each round aiming below the best so far.
        for (int weight : SHORTENING_WEIGHTS) {
            std::size_t nodeBudget = std::clamp<std::size_t>(first.nodes * options.shortenNodesPerFirst,
                                                             options.shortenMinNodes, options.maxNodes / 2);
            Clock::time_point until = deadline;
            if (!options.deterministic) {
                auto elapsed = Clock::now() - begin;
                until = std::min(deadline, Clock::now() + std::max<Clock::duration>(elapsed * 10, std::chrono::milliseconds(50)));
            }
            Search better = Run(weight, best, until, nodeBudget, stop);
            outcome.nodes += better.nodes;
            outcome.peakBytes = std::max(outcome.peakBytes, better.reservedBytes);
            if (better.result == SolveResult::Solved) {
                std::vector<SolverMove> shorter = CutDetours(better.line, stop);
                int cost = LineCost(shorter);
                if (cost < best) {
                    best = cost;
                    line = shorter;
                }
            }
        }
    }
    if (stop.stop_requested()) {
        return finish(SolveResult::Cancelled);
    }
    CountFigures(line, outcome);
    return finish(SolveResult::Solved);
}

} // namespace SolitaireSolver
