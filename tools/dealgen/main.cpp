// dealgen: generates, solves and verifies prepared Klondike deals.
//
//   dealgen generate --draw {1|3} --count N --seed S --max-recycles R --out FILE [--jobs J]
//   dealgen solve --draw {1|3} --input FILE [--budget-ms N] [--max-recycles R] [--max-mb M]
//   dealgen verify --draw {1|3} FILE
//   dealgen rate --draw {1|3} FILE [--out RATINGS] [--jobs J]   (difficulty ratings, by default beside FILE)
//   dealgen shuffle --count N --seed S       (deck texts of the seeded shuffles, one per line)

#include "calendar/CalendarParser.h"
#include "calendar/DealRatings.h"
#include "calendar/SolutionAsset.h"
#include "tools/dealgen/DealGenerator.h"
#include "tools/dealgen/DealRater.h"
#include "tools/dealgen/SolutionText.h"
#include "solver/SolutionVerifier.h"
#include "solver/Solver.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace DealGen;
using namespace SolitaireSolver;

namespace {

constexpr const char* USAGE =
    "usage: dealgen generate --draw {1|3} --count N --seed S --max-recycles R --out FILE [--jobs J]\n"
    "       dealgen rate --draw {1|3} FILE [--out RATINGS] [--jobs J]\n"
    "       dealgen solve --draw {1|3} --input FILE [--budget-ms N] [--max-recycles R] [--max-mb M] [--shorten 0]\n"
    "       dealgen verify --draw {1|3} FILE\n"
    "       dealgen shuffle --count N --seed S\n";

// Options are keyed by name without the leading dashes, and bare words keep their order. Values
// stay text until a command asks for them, so a malformed number is reported only by a command
// that reads it.
struct Arguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;

    bool Has(const std::string& name) const { return options.count(name) != 0; }
    // An absent option gives the fallback, or an exception when it is required. std::stoll throws
    // by itself on text without a leading number and on overflow.
    long long Number(const std::string& name, long long fallback, bool required = false) const {
        auto it = options.find(name);
        if (it == options.end()) {
            if (required) {
                throw std::invalid_argument("missing --" + name);
            }
            return fallback;
        }
        std::size_t used = 0;
        long long value = std::stoll(it->second, &used);
        // stoll stops at the first character it cannot use, so "12x" gives 12 with used at 2 while
        // the text has 3 characters. Comparing the two rejects such trailing text.
        if (used != it->second.size()) {
            throw std::invalid_argument("--" + name + " needs a number");
        }
        return value;
    }
    std::string Text(const std::string& name) const {
        auto it = options.find(name);
        if (it == options.end()) {
            throw std::invalid_argument("missing --" + name);
        }
        return it->second;
    }
    int Draw() const {
        // The fallback 0 is never returned, because a required option throws when it is missing.
        long long draw = Number("draw", 0, true);
        if (draw != 1 && draw != 3) {
            throw std::invalid_argument("--draw must be 1 or 3");
        }
        return static_cast<int>(draw);
    }
};

// Reading starts at index 2, after the program name and the command. An option takes the next word
// whatever it looks like, so "--seed -5" stores "-5", and a repeated option keeps its last value.
Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 2; i < argc; ++i) {
        std::string word = argv[i];
        if (word.rfind("--", 0) == 0) {
            if (i + 1 >= argc) {
                throw std::invalid_argument(word + " needs a value");
            }
            arguments.options[word.substr(2)] = argv[++i];
        } else {
            arguments.positional.push_back(word);
        }
    }
    return arguments;
}

// Opened in binary so that line ends arrive unchanged; Verify checks for CR LF and Solve strips
// the CR itself.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the process's peak resident memory from the Linux status file. Where that file does not
// exist the first getline fails and the answer is -1.
long PeakMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // The number starts after the six characters of "VmHWM:"; stol skips the blanks before
            // it and stops at the unit behind it.
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Takes the value at the nearest rank, without interpolation. The vector is passed by value, so
// sorting leaves the caller's order alone.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // Adding 0.5 before the cut rounds to the nearest index: for 10 values and a share of 0.9, 0.9
    // * 9 + 0.5 = 8.6 gives index 8, the ninth smallest.
    auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // One check covers both steps, since a stream that failed to open is already in a failed state
    // when the text is written to it.
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Rates every deal of a resource and writes its ratings file; the count of each level goes to standard error.
void WriteRatings(const std::string& resource, int draw, int jobs, const std::string& out) {
    std::vector<DealFigures> figures = DealRater::MeasureResource(resource, draw, jobs, [](int done) {
        if (done % 200 == 0) {
            std::cerr << "rated " << done << "\n";
        }
    });
    // Slot 0 counts the unrated deals and slots 1 to LEVELS the rated ones. The result of Rate is
    // used directly as the index, so it must stay within that range.
    int levels[DealRater::LEVELS + 1] = {};
    for (const DealFigures& deal : figures) {
        ++levels[DealRater::Rate(deal, draw)];
    }
    WriteFile(out, DealRater::RatingsText(resource, figures, draw));
    std::cerr << out << ": " << figures.size() << " deals";
    for (int level = 1; level <= DealRater::LEVELS; ++level) {
        std::cerr << ", " << level << ": " << levels[level];
    }
    std::cerr << ", unrated: " << levels[0] << "\n";
}

int Generate(const Arguments& arguments) {
    GeneratorOptions options;
    options.draw = arguments.Draw();
    options.count = static_cast<int>(arguments.Number("count", 0, true));
    options.seed = static_cast<std::uint64_t>(arguments.Number("seed", 0, true));
    options.maxRecycles = static_cast<int>(arguments.Number("max-recycles", 0, true));
    options.jobs = static_cast<int>(arguments.Number("jobs", 1));
    // The output name is read before the generation starts, so a missing --out stops the command
    // before any work is done.
    std::string out = arguments.Text("out");
    std::string resource = DealGenerator::Generate(options, [](int tried, int kept) {
        if (tried % 100 == 0) {
            std::cerr << "tried " << tried << ", kept " << kept << "\n";
        }
    });
    // The deals go to disk first and the ratings are then measured from the same text in memory.
    // If the rating throws, the deals file is already written.
    WriteFile(out, resource);
    // The deals are rated as they are made, so a new resource never ships without its ratings.
    WriteRatings(resource, options.draw, options.jobs, DealRatings::NameFor(out));
    return 0;
}

int Rate(const Arguments& arguments) {
    if (arguments.positional.size() != 1) {
        throw std::invalid_argument("rate needs one FILE");
    }
    const std::string& input = arguments.positional[0];
    const std::string out = arguments.Has("out") ? arguments.Text("out") : DealRatings::NameFor(input);
    WriteRatings(ReadFile(input), arguments.Draw(), static_cast<int>(arguments.Number("jobs", 1)), out);
    return 0;
}

// Solves one deck per line, replays each solution found, and prints a CSV row for each deal. Rows
// go to standard output and the summary to standard error, so the table can be redirected alone.
int Solve(const Arguments& arguments) {
    SolverOptions options = SolverOptions::ForPlay(arguments.Draw());
    options.budgetMs = static_cast<int>(arguments.Number("budget-ms", 10000));
    options.maxRecycles = static_cast<int>(arguments.Number("max-recycles", 1000));
    options.shorten = arguments.Number("shorten", 1) != 0;
    // Megabytes become bytes by the shift: the default 64 gives 67108864.
    options.maxBytes = static_cast<std::size_t>(arguments.Number("max-mb", 64)) << 20;
    std::istringstream lines(ReadFile(arguments.Text("input")));
    std::string line;
    std::vector<double> solvedMs;
    std::vector<double> solvedCpuMs;
    double cardMoves = 0;
    double entries = 0;
    double recycles = 0;
    int index = 0;
    int faults = 0;
    std::size_t peakBytes = 0;
    // cpu_ms: the processor time of the solve, which a busy machine does not stretch as it does ms.
    std::cout << "index,result,ms,commands,card_moves,recycles,solution,cpu_ms\n";
    while (std::getline(lines, line)) {
        // getline removes only the LF, so a file with CR LF line ends would leave a CR behind the
        // last card.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        // Exceptions are not caught inside the loop, so a deck line that throws ends the run
        // without a summary; the rows before it have already been flushed.
        const Deal deal = Deal::FromCards(CalendarParser::DeckParse(line));
        // std::clock counts the processor time of the process, so the two readings enclose nothing
        // but the solver.
        const std::clock_t cpuStart = std::clock();
        SolveOutcome outcome = Solver(deal, options).Solve();
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        peakBytes = std::max(peakBytes, outcome.peakBytes);
        std::string solution;
        if (outcome.result == SolveResult::Solved) {
            // The replay starts from the deal's own text instead of the input line, so it checks
            // the solution against the deal the solver was given.
            Verdict verdict = SolutionVerifier::Verify(CalendarParser::DeckParse(deal.DeckText()), outcome.commands,
                                                       options.draw);
            if (!verdict.isWon) {
                std::cerr << "deal " << index << ": the solution does not replay: " << verdict.error << "\n";
                // A solution that fails its replay is still printed and counted among the solved;
                // the fault shows in the exit code.
                ++faults;
            }
            solution = SolutionText::Write(outcome.commands);
            solvedMs.push_back(outcome.ms);
            solvedCpuMs.push_back(cpuMs);
            cardMoves += verdict.cardMoves;
            entries += verdict.entries;
            recycles += verdict.recycles;
        }
        // The header went through std::cout and the rows go through printf. Their order holds
        // because the two share the C stream buffer by default; it would not after
        // sync_with_stdio(false).
        std::printf("%d,%s,%.1f,%zu,%d,%d,%s,%.1f\n", index, ResultName(outcome.result), outcome.ms,
                    outcome.commands.size(), outcome.cardMoves, outcome.recycles, solution.c_str(), cpuMs);
        // Flushed for each deal, so a long run shows its progress and an interrupted one keeps its
        // finished rows.
        std::fflush(stdout);
        ++index;
    }
    // The means are taken over the solved deals only, and the tests below avoid a division by zero
    // when there are none.
    auto solved = static_cast<double>(solvedMs.size());
    std::fprintf(stderr,
                 "deals %d, solved %zu, median ms %.1f, p90 ms %.1f, median cpu ms %.1f, p90 cpu ms %.1f, mean card "
                 "moves %.1f, mean playback entries %.1f, mean recycles %.2f, peak memory %ld kB, peak solver "
                 "reservation %zu kB\n",
                 index, solvedMs.size(), Percentile(solvedMs, 0.5), Percentile(solvedMs, 0.9),
                 Percentile(solvedCpuMs, 0.5), Percentile(solvedCpuMs, 0.9),
                 solved > 0 ? cardMoves / solved : 0, solved > 0 ? entries / solved : 0,
                 solved > 0 ? recycles / solved : 0, PeakMemoryKb(), peakBytes >> 10);
    // Only a failed replay gives 2; a deal left unsolved within the budget does not fail the run.
    return faults == 0 ? 0 : 2;
}

// Checks each deck and solution pair by replaying it, and goes on after a fault so that one run
// lists them all.
int Verify(const Arguments& arguments) {
    int draw = arguments.Draw();
    if (arguments.positional.size() != 1) {
        throw std::invalid_argument("verify needs one FILE");
    }
    std::string text = ReadFile(arguments.positional[0]);
    SolutionAsset asset(text);
    const std::vector<std::string>& lines = asset.TxtLines();
    int failed = 0;
    long cardMoves = 0;
    int maxRecycles = 0;
    // Pairs give an even number of lines and the piece after the last line end makes it odd: two
    // deals are expected as 5 entries. A breach counts as one failure beside those of the deals.
    if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n" || lines.size() % 2 != 1) {
        std::cout << "the resource does not end with a complete pair and its CR LF\n";
        ++failed;
    }
    for (int deal = 0; deal < asset.Count(); ++deal) {
        const std::string& deckLine = lines[static_cast<std::size_t>(2 * deal)];
        const std::string& solutionLine = lines[static_cast<std::size_t>(2 * deal + 1)];
        std::string fault;
        if (deckLine.empty() || deckLine.back() != '\r' || solutionLine.empty() || solutionLine.back() != '\r') {
            fault = "a line does not end with CR LF";
        } else {
            // A line that cannot be parsed becomes the fault of its deal. Other exception types
            // pass on to main and end the command.
            try {
                auto deck = CalendarParser::DeckParse(deckLine.substr(0, deckLine.size() - 1));
                auto solution = CalendarParser::SolutionCommandsParse(solutionLine.substr(0, solutionLine.size() - 1));
                Verdict verdict = SolutionVerifier::Verify(deck, solution, draw);
                fault = verdict.error;
                // Moves of a failed replay are added as well, because the mean below divides by
                // the number of all deals.
                cardMoves += verdict.cardMoves;
                maxRecycles = std::max(maxRecycles, verdict.recycles);
            } catch (const std::invalid_argument& error) {
                fault = error.what();
            }
        }
        if (!fault.empty()) {
            std::cout << "deal " << deal << ": " << fault << "\n";
            ++failed;
        }
    }
    std::cout << "deals " << asset.Count() << ", failed " << failed << ", mean card moves "
              << (asset.Count() > 0 ? static_cast<double>(cardMoves) / asset.Count() : 0) << ", most recycles "
              << maxRecycles << "\n";
    return failed == 0 ? 0 : 1;
}

int Shuffle(const Arguments& arguments) {
    // One generator serves the whole loop, so each shuffle continues from the state the one before
    // it left.
    std::mt19937_64 random(static_cast<std::uint64_t>(arguments.Number("seed", 0, true)));
    long long count = arguments.Number("count", 0, true);
    for (long long i = 0; i < count; ++i) {
        std::cout << Deal::Shuffled(random).DeckText() << "\n";
    }
    return 0;
}

} // namespace

// Returns 64 for a missing or unknown command and 1 for an exception; otherwise the command's own
// result is passed on.
int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // A fixed threshold, so each search's storage goes back to the system when the search ends instead
    // of staying in the heap, where the next searches fragment it and the peak grows past the budget.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    if (argc < 2) {
        std::cerr << USAGE;
        return 64;
    }
    std::string command = argv[1];
    try {
        // Parsed before the command is looked up, so an option without a value is reported even
        // when the command is unknown.
        Arguments arguments = Parse(argc, argv);
        if (command == "generate") {
            return Generate(arguments);
        }
        if (command == "solve") {
            return Solve(arguments);
        }
        if (command == "verify") {
            return Verify(arguments);
        }
        if (command == "rate") {
            return Rate(arguments);
        }
        if (command == "shuffle") {
            return Shuffle(arguments);
        }
    } catch (const std::exception& error) {
        std::cerr << "dealgen: " << error.what() << "\n";
        return 1;
    }
    std::cerr << USAGE;
    return 64;
}
