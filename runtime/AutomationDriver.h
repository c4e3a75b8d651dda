#pragma once

#include "runtime/Vector2.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Engine;

// Runs a game binary in a window or headless, optionally under a script, for end-to-end tests and for anyone
// checking a screen. Options: --headless, --data-dir DIR, --window WxH, --seed N, --script FILE. Script lines
// (one command each, "#" starts a comment; names in double quotes when they hold spaces):
//   tap NAME | tapat X Y | drag NAME NAME | drag NAME X Y | key NAME | wait SECONDS | frames N
//   screenshot FILE | dump | pref KEY | quit
// Every command prints one line of what it did on standard output (dump then prints the tree below it).
// Positions are screen pixels with the origin at the lower-left corner, as in the dump. Headless, wait and frames
// step the clock at 60 frames a second as fast as the machine can; in a window they take real time. A missing
// object, a bad command or a failed screenshot is an error on standard error with exit code 1.
class AutomationDriver {
public:
    struct Options {
        bool headless = false;
        std::string dataDir;
        Vector2 window{540, 960};
        std::optional<std::uint64_t> seed;
        std::string script;
    };

    // What the game hands over: its title, its scenes (registered by `setup`, which also gets the options) and
    // the scene to open first.
    struct Game {
        std::string title;
        std::string firstScene;
        std::function<void(const Options&)> setup;
    };

    static constexpr double SCRIPT_FRAME_SECONDS = 1.0 / 60.0;
    static constexpr int DRAG_STEPS = 12;

    // The whole of a game's main(): parse, set up, run; returns the process's exit code.
    static int Main(int argc, char** argv, const Game& game);
    static std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string& error);
    // Runs a script on a running engine; 0 when every command worked.
    static int RunScript(Engine& engine, std::istream& script, std::ostream& out, std::ostream& err);
    // Splits a script line into words; double quotes group words with spaces.
    static std::vector<std::string> SplitLine(const std::string& line);
};

} // namespace rt
