#pragma once

#include "runtime/Vector2.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class Engine;
class GameObject;

// Runs a game binary in a window or headless, optionally under a script, for end-to-end tests and for anyone
// checking a screen. Options: --headless, --data-dir DIR, --window WxH, --seed N, --script FILE. Script lines
// (one command each, "#" starts a comment; names in double quotes when they hold spaces):
//   tap NAME | tapat X Y | drag NAME NAME | drag NAME X Y | dragat X1 Y1 X2 Y2 | key NAME | wait SECONDS
//   frames N | resize W H | focus lost | focus gained | screenshot FILE | dump | pref KEY | presented | frametimes | quit
// tap and drag press on a point of the named object that a touch reaches (for a card under others, its strip
// that shows), and fail when none does.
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
        bool windowGiven = false;
        std::optional<std::uint64_t> seed;
        std::string script;
        // The values of the game's own options by name ("" for a flag), only those given.
        std::map<std::string, std::string> game;
        bool help = false;
        bool version = false;
        bool verbose = false;
    };

    // An option of the game itself, beside the driver's: `--check`, or `--name VALUE` when it takes a value.
    struct GameOption {
        GameOption(std::string optionName, bool optionTakesValue = false, std::string optionValueName = "VALUE",
                   std::string optionHelp = {})
            : name(std::move(optionName)), takesValue(optionTakesValue), valueName(std::move(optionValueName)),
              help(std::move(optionHelp))
        {
        }

        std::string name;
        bool takesValue = false;
        std::string valueName = "VALUE";
        // Its line in --help.
        std::string help;
    };

    // What the game hands over: its title, its scenes (registered by `setup`, which also gets the options) and
    // the scene to open first.
    struct Game {
        std::string title;
        std::string firstScene;
        std::function<void(const Options&)> setup;
        std::vector<GameOption> options;
        std::string version;
    };

    static constexpr double SCRIPT_FRAME_SECONDS = 1.0 / 60.0;
    static constexpr int DRAG_STEPS = 12;
    // Grid points per side tried over an object when its centre cannot be touched.
    static constexpr int TOUCH_GRID = 32;

    // The whole of a game's main(): parse, set up, run; returns the process's exit code.
    static int Main(int argc, char** argv, const Game& game);
    static std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string& error,
                                                 const std::vector<GameOption>& gameOptions = {});
    // What --help prints: every option on a line of its own and where the saves live.
    static std::string Usage(const std::string& program, const Game& game);
    // The files and folders the options name: the script must be a readable file, the data folder a folder that
    // exists or can be created. False with the reason in `error`.
    static bool CheckPaths(const Options& options, std::string& error);
    // A line the game adds under "dump N objects" (its own checks, say); none when not set.
    static void SetDumpNote(std::function<std::string()> note) { dumpNote_ = std::move(note); }
    static const std::function<std::string()>& DumpNote() { return dumpNote_; }
    // Runs a script on a running engine; 0 when every command worked.
    static int RunScript(Engine& engine, std::istream& script, std::ostream& out, std::ostream& err);
    // A point where a touch reaches `object` (it, or one of its own parts, is what the touch hits; not a card or
    // a button lying on it): its centre when that shows, else the middle of what shows. None when nothing of it
    // can be touched.
    static std::optional<Vector2> TouchPoint(Engine& engine, const GameObject& object);
    // Splits a script line into words; double quotes group words with spaces.
    static std::vector<std::string> SplitLine(const std::string& line);

private:
    static inline std::function<std::string()> dumpNote_;
};

} // namespace rt
