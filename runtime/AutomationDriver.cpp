/*
 * Turns a command line into a running game and, when a script is given, plays that script against
 * it. Main parses and checks the arguments, sets the process-wide settings, builds a backend and
 * an engine, loads the first scene and then hands over to RunScript or to the engine's own loop.
 * RunScript splits each line into words and gives them to RunCommand, which finds a point to
 * press, injects input events and runs frames so that the game reacts before the next command. A
 * ScriptError thrown anywhere below RunCommand ends the script with the line number of the
 * command.
 */
#include "runtime/AutomationDriver.h"

#include "runtime/Engine.h"
#include "runtime/EventSystem.h"
#include "runtime/FontCache.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/IPointerRelay.h"
#include "runtime/PictureCache.h"
#include "runtime/Random.h"
#include "runtime/Redraw.h"
#include "runtime/SceneManager.h"
#include "runtime/SdlBackend.h"
#include "runtime/Text.h"
#include "runtime/WindowGeometry.h"
#include "runtime/platform/DataFolder.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace rt {

namespace {

// A command that cannot be carried out; the script stops with exit code 1.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Quote(const std::string& s)
{
    return '"' + s + '"';
}

// Values within 0.001 of a whole number print without decimals, others with one: 12.0004 gives
// "12" and 12.34 gives "12.3". The text is built in a stream of its own, so the fixed notation and
// precision do not carry over to the caller's output.
std::string Number(float v)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(std::fabs(v - std::round(v)) < 1e-3f ? 0 : 1) << v;
    return text.str();
}

float ParseFloat(const std::string& word)
{
    try {
        std::size_t used = 0;
        const float v = std::stof(word, &used);
        // std::stof stops at the first character it cannot use and also accepts "inf" and "nan".
        // Comparing the used length rejects "12px", and the finite check rejects the other two.
        if (used != word.size() || !std::isfinite(v)) {
            throw std::invalid_argument(word);
        }
        // Both std::invalid_argument and std::out_of_range derive from std::logic_error, so no
        // number, a number too large and the throw above all end as the same ScriptError.
        return v;
    } catch (const std::logic_error&) {
        throw ScriptError("not a number: " + word);
    }
}

Vector2 CentreOf(const GameObject& o)
{
    return o.Transform().WorldRect().Center();
}

// Whether a touch that hits `hit` is a touch on `o`: the hit is `o` or one of its own parts, not something
// lying on it that takes touches for itself (a card on a card, a button on a panel).
bool Owns(const GameObject& o, GameObject* hit)
{
    if (hit == nullptr || !hit->IsChildOf(&o)) {
        return false;
    }
    // The receiver is the object that would take the touch for the hit part. With none, with `o`
    // itself, or with one outside the subtree of `o`, such as a panel further up, nothing between
    // the hit and `o` claims the touch, so it counts as a touch on `o`.
    GameObject* receiver = EventSystem::Receiver(hit);
    if (receiver == nullptr || receiver == &o || !receiver->IsChildOf(&o)) {
        return true;
    }
    // A part that takes touches for itself still counts as `o` when one of its active, enabled
    // components relays the pointer to `o`.
    for (const auto& c : receiver->Components()) {
        if (const auto* relay = dynamic_cast<const IPointerRelay*>(c.get()); relay != nullptr && c->IsActiveAndEnabled() &&
                                                                            relay->RelayTarget() == &o) {
            return true;
        }
    }
    return false;
}

// Widens `box` to the smallest rectangle that holds both. For example (0, 0, 10, 10) grown by (20,
// 5, 10, 10) becomes (0, 0, 30, 15).
void Grow(Rect& box, const Rect& r)
{
    if (r.width <= 0 || r.height <= 0) {
        return;
    }
    // A box without area means nothing has been added yet. Taking `r` as it is keeps the starting
    // corner of the box from stretching the result towards it.
    if (box.width <= 0 || box.height <= 0) {
        box = r;
        return;
    }
    const Vector2 lo{std::min(box.x, r.x), std::min(box.y, r.y)};
    const Vector2 hi{std::max(box.x + box.width, r.x + r.width), std::max(box.y + box.height, r.y + r.height)};
    box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The area `o` and its own parts cover, leaving out what takes touches for itself.
void OwnArea(const GameObject& o, const GameObject& top, Rect& box)
{
    // Returning here leaves out the whole subtree, since the children are visited further down.
    if (!o.ActiveInHierarchy()) {
        return;
    }
    // A part that is its own receiver is cut off together with its children. `top` is exempt
    // because it is the object being measured and usually takes touches itself. The cast is needed
    // because Receiver takes a pointer to a non-const object.
    if (&o != &top && EventSystem::Receiver(const_cast<GameObject*>(&o)) == &o) {
        return;
    }
    Grow(box, o.Transform().WorldRect());
    for (int i = 0; i < o.ChildCount(); ++i) {
        OwnArea(*o.Child(i), top, box);
    }
}

// The size is asked of the backend on each call, so a script's resize counts from the next command
// on.
Rect ScreenArea(Engine& engine)
{
    const Vector2 size = engine.GetBackend().ScreenSize();
    return {0, 0, size.x, size.y};
}

GameObject& Named(const std::string& name)
{
    GameObject* o = GameObject::Find(name);
    if (o == nullptr) {
        throw ScriptError("no active object named " + Quote(name));
    }
    return *o;
}


// The point a person would press on a named object, or a script error that says why there is none.
Vector2 PressPoint(Engine& engine, const std::string& name)
{
    GameObject& o = Named(name);
    // The search for a point is done here. Everything after it runs when there is none and just
    // picks the message that explains the failure.
    if (const auto p = AutomationDriver::TouchPoint(engine, o)) {
        return *p;
    }
    Rect area;
    OwnArea(o, o, area);
    // Off the screen is tested first, because a raycast at a centre beyond the edge would say
    // nothing useful about what covers the object. An object with no area at all skips this
    // message and goes on to the others.
    const Rect shown = area.Meet(ScreenArea(engine));
    if (area.width > 0 && area.height > 0 && (shown.width <= 0 || shown.height <= 0)) {
        throw ScriptError(Quote(name) + " cannot be touched anywhere: it lies off the screen");
    }
    // The object found at the centre is the one named as the cover, though other objects may cover
    // other parts. An outsider and a part of `o` that lies on it get different messages.
    GameObject* over = engine.Events().Raycast(CentreOf(o));
    if (over != nullptr && !over->IsChildOf(&o)) {
        throw ScriptError(Quote(name) + " cannot be touched anywhere: " + Quote(over->Name()) + " covers it");
    }
    if (over != nullptr) {
        throw ScriptError(Quote(name) + " cannot be touched anywhere: " + Quote(over->Name()) +
                          ", which lies on it, covers all of it");
    }
    throw ScriptError(Quote(name) + " cannot be touched anywhere: nothing of it takes touches");
}

std::string HitName(Engine& engine, Vector2 p)
{
    GameObject* hit = engine.Events().Raycast(p);
    return hit != nullptr ? Quote(hit->Name()) : "nothing";
}

// Lets the engine advance by `count` script frames. Headless it steps exactly that many with a
// fixed time step, so a run does not depend on the machine's speed; in a window it runs for the
// same span of time, 30 frames being half a second.
void Frames(Engine& engine, int count)
{
    if (engine.GetBackend().IsHeadless()) {
        engine.StepFrames(count, AutomationDriver::SCRIPT_FRAME_SECONDS);
    } else {
        engine.RunFor(count * AutomationDriver::SCRIPT_FRAME_SECONDS);
    }
}

// Each pointer event gets a frame of its own, so the game handles down, move and up one after
// another and not all in one frame.
void Pointer(Engine& engine, InputEvent::Kind kind, Vector2 p)
{
    engine.Inject(InputEvent::Pointer(kind, p));
    Frames(engine, 1);
}

std::string Tap(Engine& engine, Vector2 p)
{
    // The name is looked up before the press, because the tap itself may move, hide or replace
    // what lies at the point.
    const std::string hit = HitName(engine, p);
    Pointer(engine, InputEvent::Kind::PointerDown, p);
    Pointer(engine, InputEvent::Kind::PointerUp, p);
    return hit;
}

void Drag(Engine& engine, Vector2 from, Vector2 to)
{
    Pointer(engine, InputEvent::Kind::PointerDown, from);
    // Counting from 1 to DRAG_STEPS makes the last move land on `to` itself before the pointer
    // goes up there. With 12 steps a drag takes 14 frames: one for down, twelve for the moves and
    // one for up.
    for (int i = 1; i <= AutomationDriver::DRAG_STEPS; ++i) {
        Pointer(engine, InputEvent::Kind::PointerMove, Vector2::Lerp(from, to, static_cast<float>(i) / AutomationDriver::DRAG_STEPS));
    }
    Pointer(engine, InputEvent::Kind::PointerUp, to);
}

// Writes the object first and then its children in order, each level two spaces deeper: a root is
// indented by two, its children by four. Inactive objects are listed too, and `count` grows by one
// for each object written.
void DumpTree(const GameObject& o, int depth, std::ostream& out, int& count)
{
    ++count;
    const Rect r = o.Transform().WorldRect();
    out << std::string(static_cast<std::size_t>(depth * 2 + 2), ' ') << Quote(o.Name()) << ' '
        << (o.ActiveInHierarchy() ? "active" : "inactive") << " rect=(" << Number(r.x) << ", " << Number(r.y) << ", "
        << Number(r.width) << ", " << Number(r.height) << ')';
    if (const Text* text = o.GetComponent<Text>()) {
        out << " text=" << Quote(text->GetText());
    }
    out << '\n';
    for (int i = 0; i < o.ChildCount(); ++i) {
        DumpTree(*o.Child(i), depth + 1, out, count);
    }
}

// Counts `o` itself and everything below it, inactive objects included, so the total agrees with
// the lines that DumpTree writes.
int CountObjects(const GameObject& o)
{
    int n = 1;
    for (int i = 0; i < o.ChildCount(); ++i) {
        n += CountObjects(*o.Child(i));
    }
    return n;
}

// `count` includes the command word, so "tap NAME" expects 2.
void Expect(const std::vector<std::string>& words, std::size_t count, const char* usage)
{
    if (words.size() != count) {
        throw ScriptError(std::string("usage: ") + usage);
    }
}

// Carries out one command; false when the script asked to quit.
bool RunCommand(Engine& engine, const std::vector<std::string>& w, std::ostream& out)
{
    // There has to be at least one word. RunScript sees to that by skipping blank lines and
    // comments before it splits a line.
    const std::string& command = w[0];
    if (command == "tap") {
        Expect(w, 2, "tap NAME");
        const Vector2 p = PressPoint(engine, w[1]);
        const std::string hit = Tap(engine, p);
        out << "tap " << Quote(w[1]) << " at " << Number(p.x) << ' ' << Number(p.y) << " hit " << hit << '\n';
    } else if (command == "tapat") {
        Expect(w, 3, "tapat X Y");
        const Vector2 p{ParseFloat(w[1]), ParseFloat(w[2])};
        const std::string hit = Tap(engine, p);
        out << "tapat " << Number(p.x) << ' ' << Number(p.y) << " hit " << hit << '\n';
    } else if (command == "drag") {
        if (w.size() != 3 && w.size() != 4) {
            throw ScriptError("usage: drag NAME NAME | drag NAME X Y");
        }
        // Both ends are settled before the pointer goes down. A missing target or a bad number
        // therefore stops the script without leaving a press half done.
        const Vector2 from = PressPoint(engine, w[1]);
        Vector2 to;
        if (w.size() == 3) {
            // A drop goes where the target shows; a target nothing can touch (an empty pile's place) by its centre.
            GameObject& target = Named(w[2]);
            to = AutomationDriver::TouchPoint(engine, target).value_or(CentreOf(target));
        } else {
            to = {ParseFloat(w[2]), ParseFloat(w[3])};
        }
        // Read before the drag, since afterwards the object may no longer lie at the starting
        // point.
        const std::string grabbed = HitName(engine, from);
        Drag(engine, from, to);
        out << "drag " << Quote(w[1]) << " from " << Number(from.x) << ' ' << Number(from.y) << " to " << Number(to.x)
            << ' ' << Number(to.y) << " grabbed " << grabbed << '\n';
    } else if (command == "dragat") {
        Expect(w, 5, "dragat X1 Y1 X2 Y2");
        const Vector2 from{ParseFloat(w[1]), ParseFloat(w[2])};
        const Vector2 to{ParseFloat(w[3]), ParseFloat(w[4])};
        const std::string grabbed = HitName(engine, from);
        Drag(engine, from, to);
        out << "dragat " << Number(from.x) << ' ' << Number(from.y) << " to " << Number(to.x) << ' ' << Number(to.y)
            << " grabbed " << grabbed << '\n';
    } else if (command == "resize") {
        Expect(w, 3, "resize W H");
        const float width = ParseFloat(w[1]);
        const float height = ParseFloat(w[2]);
        // Comparing with the floor rejects fractions such as 540.5, and the lower limit of 1
        // rejects zero and negative sides.
        if (width < 1 || height < 1 || width != std::floor(width) || height != std::floor(height)) {
            throw ScriptError("resize needs a whole number of pixels on each side");
        }
        engine.GetBackend().Resize({width, height});
        Redraw::Request();
        // One frame runs at the new size before the command reports, so the next command does not
        // look for points in a scene that has had no chance to react.
        Frames(engine, 1);
        // A square window counts as portrait, because landscape needs the width to be strictly
        // larger.
        out << "resize " << Number(width) << 'x' << Number(height) << (width > height ? " landscape" : " portrait")
            << '\n';
    } else if (command == "focus") {
        if (w.size() != 2 || (w[1] != "lost" && w[1] != "gained")) {
            throw ScriptError("usage: focus lost | focus gained");
        }
        InputEvent focus;
        focus.kind = InputEvent::Kind::FocusChanged;
        focus.focused = w[1] == "gained";
        engine.Inject(focus);
        Frames(engine, 1);
        out << "focus " << w[1] << '\n';
    } else if (command == "key") {
        Expect(w, 2, "key NAME");
        // "Control+Z": the keys go down in order and come up in reverse, as fingers press a chord.
        std::vector<KeyCode> chord;
        std::string names;
        // For "Control+Z" the first pass finds the plus at 7, takes "Control" and moves on to 8.
        // The second finds no plus, so the minimum gives the word's length 9, takes "Z" and sets
        // 10, which ends the loop. The inclusive bound gives an ending plus one more pass with an
        // empty name, so it is looked up and not silently dropped.
        for (std::size_t start = 0; start <= w[1].size();) {
            const std::size_t plus = std::min(w[1].find('+', start), w[1].size());
            const std::string name = w[1].substr(start, plus - start);
            const KeyCode key = KeyCodeFromName(name);
            // The whole chord is read before any key event is injected, so an unknown name never
            // leaves an earlier key held down.
            if (key == KeyCode::None) {
                throw ScriptError("unknown key " + Quote(name));
            }
            chord.push_back(key);
            names += (names.empty() ? "" : "+") + std::string(KeyCodeName(key));
            start = plus + 1;
        }
        // All keys of the chord go down within the same frame, and all come up in the following
        // one, so the game has a full frame in which it sees them held together.
        for (const KeyCode key : chord) {
            engine.Inject(InputEvent::Key(InputEvent::Kind::KeyDown, key));
        }
        Frames(engine, 1);
        for (auto key = chord.rbegin(); key != chord.rend(); ++key) {
            engine.Inject(InputEvent::Key(InputEvent::Kind::KeyUp, *key));
        }
        Frames(engine, 1);
        out << "key " << names << '\n';
    } else if (command == "wait") {
        Expect(w, 2, "wait SECONDS");
        const float seconds = ParseFloat(w[1]);
        if (seconds < 0) {
            throw ScriptError("wait needs a positive time");
        }
        // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.02 s is 1.2 frames and gives 1,
        // and 0.005 s gives none.
        const int frames = static_cast<int>(std::lround(seconds / AutomationDriver::SCRIPT_FRAME_SECONDS));
        Frames(engine, frames);
        out << "wait " << w[1] << " s (" << frames << " frames)\n";
    } else if (command == "frames") {
        Expect(w, 2, "frames N");
        const float n = ParseFloat(w[1]);
        if (n < 0 || n != std::floor(n)) {
            throw ScriptError("frames needs a whole number");
        }
        Frames(engine, static_cast<int>(n));
        out << "frames " << static_cast<int>(n) << '\n';
    } else if (command == "presented") {
        Expect(w, 1, "presented");
        out << "presented " << engine.GetBackend().PresentedFrames() << " frames\n";
    } else if (command == "frametimes") {
        Expect(w, 1, "frametimes");
        FrameTimes& times = engine.ShownFrameTimes();
        constexpr double MS = 1000.0;
        out << "frametimes " << times.Count() << " frames, longest " << std::fixed << std::setprecision(1)
            << times.Longest() * MS << " ms, 99th percentile " << times.Percentile(0.99) * MS << " ms\n"
            << std::defaultfloat;
        // Emptying the record after the report makes each "frametimes" cover the frames since the
        // previous one, so a script can measure one stretch by asking before and after it.
        times.Clear();
    } else if (command == "screenshot") {
        Expect(w, 2, "screenshot FILE");
        std::string error;
        if (!engine.GetBackend().SaveScreenshot(engine, w[1], error)) {
            throw ScriptError("screenshot " + Quote(w[1]) + " failed: " + error);
        }
        const Vector2 size = engine.GetBackend().ScreenSize();
        out << "screenshot " << w[1] << " (" << Number(size.x) << 'x' << Number(size.y) << ")\n";
    } else if (command == "dump") {
        Expect(w, 1, "dump");
        // The heading with the total comes before the tree, so the objects are counted in a pass
        // of their own first.
        int total = 0;
        for (const auto& root : engine.Roots()) {
            total += CountObjects(*root);
        }
        out << "dump " << total << " objects\n";
        // The note is called at the moment of the dump, so it can describe the current state. An
        // unset function tests false and adds no line.
        if (const auto& note = AutomationDriver::DumpNote()) {
            out << note() << '\n';
        }
        int count = 0;
        for (const auto& root : engine.Roots()) {
            DumpTree(*root, 0, out, count);
        }
    } else if (command == "pref") {
        Expect(w, 2, "pref KEY");
        auto& store = platform::PreferenceStore::Current();
        if (!store.HasKey(w[1])) {
            out << "pref " << Quote(w[1]) << " absent\n";
        } else {
            // A key holds a text or an integer; reading it as the other kind gives the default.
            const std::string marker(1, '\x01');
            // The marker is a control character and not an empty string, because an empty text is
            // a value a key may really hold and must print as text.
            const std::string text = store.GetString(w[1], marker);
            if (text == marker) {
                out << "pref " << Quote(w[1]) << " = " << store.GetInt(w[1]) << '\n';
            } else {
                out << "pref " << Quote(w[1]) << " = " << Quote(text) << '\n';
            }
        }
    } else if (command == "quit") {
        out << "quit\n";
        // RunScript takes false as a normal end: it returns 0 and reads no further lines.
        return false;
    } else {
        throw ScriptError("unknown command " + Quote(command));
    }
    return true;
}

} // namespace

std::optional<Vector2> AutomationDriver::TouchPoint(Engine& engine, const GameObject& object)
{
    // A finger only lands on the screen: what an object shows beyond its edges cannot be pressed, even where
    // nothing covers it there.
    const Rect screen = ScreenArea(engine);
    const Vector2 centre = CentreOf(object);
    // The cheap case comes first: one raycast at the centre settles most of the work for an object
    // lying open. The grid is tried when the centre is off the screen or something else takes the
    // touch there.
    if (screen.Contains(centre) && Owns(object, engine.Events().Raycast(centre))) {
        return centre;
    }
    Rect area;
    OwnArea(object, object, area);
    // Clipping to the screen before sampling spends every grid point on places a finger can reach,
    // and leaves no area when the object is wholly outside.
    area = area.Meet(screen);
    if (area.width <= 0 || area.height <= 0) {
        return std::nullopt;
    }
    // Points of a grid over the area; the press goes to the one nearest the middle of those that reach the
    // object, which for a card under others is the middle of the strip that shows.
    std::vector<Vector2> reached;
    for (int row = 0; row < TOUCH_GRID; ++row) {
        for (int column = 0; column < TOUCH_GRID; ++column) {
            // Adding 0.5 samples the middle of each cell, so no point falls on the outer edge,
            // where a hit would be doubtful. An area 320 wide starting at x = 100 is sampled from
            // 105 to 415 in steps of 10. The full grid costs 32 x 32 = 1024 raycasts.
            const Vector2 p{area.x + area.width * (static_cast<float>(column) + 0.5f) / TOUCH_GRID,
                            area.y + area.height * (static_cast<float>(row) + 0.5f) / TOUCH_GRID};
            if (Owns(object, engine.Events().Raycast(p))) {
                reached.push_back(p);
            }
        }
    }
    if (reached.empty()) {
        return std::nullopt;
    }
    // The average of the reached points can itself lie on a cover, for example when the visible
    // part is L-shaped or split in two. The answer is therefore the sampled point nearest to it,
    // which is known to reach the object. On a tie the first one wins, from the lower row and then
    // the left.
    Vector2 middle;
    for (const Vector2& p : reached) {
        middle = middle + p;
    }
    middle = middle * (1.0f / static_cast<float>(reached.size()));
    return *std::min_element(reached.begin(), reached.end(), [middle](Vector2 a, Vector2 b) {
        return Vector2::Distance(a, middle) < Vector2::Distance(b, middle);
    });
}

// Quotes switch grouping on and off and are dropped from the word, so tap "Red Card" gives the two
// words tap and Red Card. A quoted stretch joins whatever touches it: a"b c"d becomes the single
// word ab cd.
std::vector<std::string> AutomationDriver::SplitLine(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Marking a word as begun at the quote lets a pair of quotes with nothing between them
            // produce an empty word and not vanish.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no separator after it, so it is added here.
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

int AutomationDriver::RunScript(Engine& engine, std::istream& script, std::ostream& out, std::ostream& err)
{
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank lines and comments are counted as well, so the number in an error matches the line
        // in the script file.
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const auto words = SplitLine(line);
        try {
            const bool goOn = RunCommand(engine, words, out);
            // Flushing after each command lets whoever reads the output follow the script as it
            // runs.
            out.flush();
            // The game may ask to quit by itself, for instance after a tap on a quit button. That
            // ends the script as a success, just like the quit command.
            if (!goOn || engine.QuitRequested()) {
                return 0;
            }
        } catch (const ScriptError& e) {
            // What was written so far goes out before the error, which keeps the two streams in
            // order when they share a terminal. Exceptions of other types are not caught here and
            // go up to the caller.
            out.flush();
            err << "error: line " << number << ": " << e.what() << '\n';
            return 1;
        }
    }
    return 0;
}

// Looks each argument up in a table from option name to setter and lets the setter store the value
// in `options`. `args` must not include the program name. The result is empty on the first
// problem, with the reason in `error`; when an option is repeated, the later value replaces the
// earlier.
std::optional<AutomationDriver::Options> AutomationDriver::ParseArguments(const std::vector<std::string>& args,
                                                                           std::string& error,
                                                                           const std::vector<GameOption>& gameOptions)
{
    Options options;
    // Each option with what it does to its value; one line here adds an option.
    using Setter = std::function<bool(const std::string& value)>;
    struct Known {
        bool takesValue;
        Setter set;
    };
    std::map<std::string, Known> known = {
        {"--help", {false, [&](const std::string&) { return options.help = true; }}},
        {"-h", {false, [&](const std::string&) { return options.help = true; }}},
        {"--version", {false, [&](const std::string&) { return options.version = true; }}},
        {"--verbose", {false, [&](const std::string&) { return options.verbose = true; }}},
        {"--headless", {false, [&](const std::string&) { return options.headless = true; }}},
        {"--data-dir", {true, [&](const std::string& v) { options.dataDir = v; return true; }}},
        {"--script", {true, [&](const std::string& v) { options.script = v; return true; }}},
        {"--window", {true, [&](const std::string& v) {
             int w = 0;
             int h = 0;
             char x = 0;
             std::istringstream in(v);
             // The text must be number, letter x, number and then the end: "540x960" passes, while
             // "540x960px" fails because input is left over after the second number.
             if (!(in >> w >> x >> h) || x != 'x' || !in.eof()) {
                 error = "--window wants WIDTHxHEIGHT, got " + v;
                 return false;
             }
             if (w <= 0 || h <= 0) {
                 error = "--window size must be positive, got " + v;
                 return false;
             }
             options.window = {static_cast<float>(w), static_cast<float>(h)};
             options.windowGiven = true;
             return true;
         }}},
        {"--seed", {true, [&](const std::string& v) {
             std::uint64_t seed = 0;
             // std::from_chars takes no sign for an unsigned type and skips no spaces, so "-1" and
             // " 5" are refused. The end pointer catches trailing text as in "12a", and the error
             // code catches values too large for 64 bits.
             const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
             if (ec != std::errc() || end != v.data() + v.size()) {
                 error = "--seed wants a whole number, got " + v;
                 return false;
             }
             options.seed = seed;
             return true;
         }}},
    };
    for (const GameOption& g : gameOptions) {
        // The game's options are entered after the driver's, so one with the same name replaces
        // the built-in entry. The name is copied into the setter. A flag is stored with an empty
        // value, so its presence in the map is what tells that it was given.
        known[g.name] = {g.takesValue, [&options, name = g.name](const std::string& v) {
                             options.game[name] = v;
                             return true;
                         }};
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto it = known.find(a);
        if (it == known.end()) {
            error = "unknown option " + a;
            return std::nullopt;
        }
        std::string value;
        if (it->second.takesValue) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // The following argument is taken as the value whatever it looks like, even if it
            // begins with dashes, and advancing `i` keeps it from being read as an option.
            value = args[++i];
        }
        // A setter that refuses its value has already written the reason to `error`.
        if (!it->second.set(value)) {
            return std::nullopt;
        }
    }
    return options;
}

std::string AutomationDriver::Usage(const std::string& program, const Game& game)
{
    constexpr int OPTION_COLUMN = 20;
    std::ostringstream text;
    const auto line = [&](const std::string& option, const std::string& help) {
        // setw pads but never cuts, so an option longer than the column keeps its full text and
        // just pushes its help to the right.
        text << "  " << std::left << std::setw(OPTION_COLUMN) << option << help << '\n';
    };
    text << "usage: " << program << " [OPTION]...\n"
         << game.title << (game.version.empty() ? "" : " " + game.version) << "\n\n";
    line("--window WxH", "window size in pixels (default 540x960); wider than tall plays in landscape");
    line("--data-dir DIR", "keep saves in DIR instead of the per-user folder");
    line("--seed N", "fix every random choice, for reproducible runs");
    line("--script FILE", "run the automation commands of FILE, one a line");
    line("--headless", "no window and no audio (needs --script)");
    for (const GameOption& g : game.options) {
        line(g.name + (g.takesValue ? " " + g.valueName : std::string()), g.help);
    }
    line("--verbose", "print the game's progress lines too (warnings and errors always show)");
    line("--help", "print this help and exit");
    line("--version", "print the version and exit");
    text << "\nSaves (preferences, statistics, the game in progress) live in "
         << platform::DataFolder::DefaultPath().string() << "\n"
         << "unless --data-dir is given; remove that folder to start over.\n";
    return text.str();
}

bool AutomationDriver::CheckPaths(const Options& options, std::string& error)
{
    // Passing an error code selects the std::filesystem calls that report failure through it, so a
    // path that cannot be examined does not raise an exception here. Main calls this outside its
    // try block.
    std::error_code code;
    if (!options.script.empty()) {
        // A folder is tested for first so that it gets a message of its own and not the one for a
        // missing file.
        if (std::filesystem::is_directory(options.script, code)) {
            error = "--script " + options.script + " is a folder, not a script file";
            return false;
        }
        if (!std::filesystem::is_regular_file(options.script, code)) {
            error = "--script " + options.script + " does not exist";
            return false;
        }
    }
    if (!options.dataDir.empty()) {
        const std::filesystem::path folder(options.dataDir);
        if (std::filesystem::exists(folder, code) && !std::filesystem::is_directory(folder, code)) {
            error = "--data-dir " + options.dataDir + " is not a folder";
            return false;
        }
        // This check also creates the data folder, with any missing parents. A folder that already
        // exists is no error and leaves the code clear.
        std::filesystem::create_directories(folder, code);
        if (code || !std::filesystem::is_directory(folder, code)) {
            error = "--data-dir " + options.dataDir + " cannot be created: " +
                    (code ? code.message() : std::string("unknown reason"));
            return false;
        }
    }
    return true;
}

// Exit codes: 0 for success, --help and --version, 2 for a command line that cannot be used, and 1
// for a failed script command or an error while starting or running.
int AutomationDriver::Main(int argc, char** argv, const Game& game)
{
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "game";
    std::string error;
    const auto options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc), error, game.options);
    if (!options) {
        std::cerr << "error: " << error << "\n(" << program << " --help lists the options)\n";
        return 2;
    }
    // Help and version are answered before the paths are checked, so asking for them never creates
    // a data folder.
    if (options->help) {
        std::cout << Usage(program, game);
        return 0;
    }
    if (options->version) {
        std::cout << game.title << ' ' << game.version << '\n';
        return 0;
    }
    if (options->headless && options->script.empty()) {
        std::cerr << "error: --headless needs --script\n";
        return 2;
    }
    if (!CheckPaths(*options, error)) {
        std::cerr << "error: " << error << '\n';
        return 2;
    }
    platform::Log::SetVerbose(options->verbose);
    // The script is opened before any window or engine exists, so an unreadable file fails at
    // once.
    std::ifstream script;
    if (!options->script.empty()) {
        script.open(options->script);
        if (!script) {
            std::cerr << "error: cannot read script " << options->script << '\n';
            return 2;
        }
    }
    if (!options->dataDir.empty()) {
        // This has to come before the backend is built, because the window geometry file is looked
        // up under DataFolder::Path().
        platform::DataFolder::SetOverride(std::filesystem::path(options->dataDir));
    }
    if (options->seed) {
        // Seeding comes before the game's setup and the first scene, so random choices made in
        // them are fixed too.
        Random::Seed(*options->seed);
    }
    // From here on a std::exception becomes one line on standard error and exit code 1. That path
    // skips the saving of preferences at the end of the block.
    try {
        std::unique_ptr<Backend> backend;
        if (options->headless) {
            backend = std::make_unique<HeadlessBackend>(options->window);
        } else {
            // A window of the size asked for opens as asked; otherwise where the player left it.
            auto window = std::make_unique<SdlBackend>(
                game.title, options->window, true,
                options->windowGiven ? std::filesystem::path()
                                     : platform::DataFolder::Path() / WindowGeometry::FILE_NAME);
            // Called while `window` still has its concrete type. After the move below, `window` is
            // empty and the object is held through the Backend pointer.
            window->CacheSlowPictures(PictureCache::DefaultFolder());
            backend = std::move(window);
        }
        Engine engine(std::move(backend));
        // Without a font no text shows at all: better not to start.
        if (const auto problem = FontCache::CheckDefault()) {
            std::cerr << "error: " << *problem << '\n';
            return 1;
        }
        // Setup registers the scenes, so it has to run before the first scene is loaded by name.
        if (game.setup) {
            game.setup(*options);
        }
        engine.LoadSceneNow(game.firstScene);
        int code = 0;
        if (script.is_open()) {
            code = RunScript(engine, script, std::cout, std::cerr);
        } else {
            engine.Run();
        }
        // Reached after a failed script as well, since RunScript reports failure by its return
        // value, so preferences changed up to that command are still saved.
        platform::PreferenceStore::Current().Save();
        return code;
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
}

} // namespace rt
