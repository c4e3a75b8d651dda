/*
 * Feeds text scripts to AutomationDriver::RunScript and checks the return code, the printed lines
 * and what reached the objects on a small canvas. The fixture builds that canvas for each test,
 * and Run clears both output streams before a script, so an assertion sees the latest script alone
 * while the objects keep their state between runs. Argument parsing, usage text and line splitting
 * are tested as plain calls without a script. When RUNTIME_DEMO_BINARY is defined, a last test
 * runs the demo as a separate process and reads its output through a pipe.
 */
#include "RuntimeFixture.h"

#include "runtime/AutomationDriver.h"
#include "runtime/Button.h"
#include "runtime/IBeginDragHandler.h"
#include "runtime/IDragHandler.h"
#include "runtime/IEndDragHandler.h"
#include "runtime/IPointerDownHandler.h"
#include "runtime/Screen.h"
#include "runtime/Text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace rt::test {
namespace {

// Writes down what reached its object: presses, drags, focus changes.
class Recorder : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { ++presses; }
    void OnBeginDrag(PointerEventData&) override { ++drags; }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }

    int presses = 0;
    int drags = 0;
    std::vector<bool> focus;
};

// Holds a 1000 by 2000 canvas with y growing upwards, a button that counts its clicks, and a text
// without a position of its own.
class AutomationDriverTest : public RuntimeFixture {
protected:
    AutomationDriverTest()
    {
        GameObject* canvas = MakeCanvas();
        // Centre and size: the button spans x 400 to 600 and y 450 to 550, so 500 500 hits it and
        // 10 10 misses everything.
        GameObject* button = MakeImage("Play Button", canvas, {500, 500}, {200, 100});
        button->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        label = GameObject::Create("Label", canvas)->AddComponent<Text>();
        label->SetText("Hello");
        engine->StepFrames(1);
    }

    // Runs a whole script and returns the driver's code: 0 when it reaches the end or quit, 1 when
    // a command fails. The output stays in out and err until the next call.
    int Run(const std::string& script)
    {
        std::istringstream in(script);
        out.str("");
        // The loops below compare err exactly, so messages left from earlier cases would make
        // every later case fail.
        err.str("");
        return AutomationDriver::RunScript(*engine, in, out, err);
    }

    int clicks = 0;
    Text* label;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AutomationDriverTest, CommandsPrintOneLineEach)
{
    const std::string script =
        "# comment\n"
        "tap \"Play Button\"\n"
        "tapat 500 500\n"
        "tapat 10 10\n"
        "frames 3\n"
        "wait 0.5\n"
        "key Escape\n"
        "drag \"Play Button\" 900 1900\n"
        "quit\n"
        "tap Nowhere\n";
    // The comment prints nothing, and quit ends the script with success: the tap after it names an
    // object that does not exist and would turn the result into 1.
    EXPECT_EQ(Run(script), 0);
    // Half a second becomes 30 frames, so the driver steps 60 frames to a second.
    EXPECT_EQ(out.str(),
              "tap \"Play Button\" at 500 500 hit \"Play Button\"\n"
              "tapat 500 500 hit \"Play Button\"\n"
              "tapat 10 10 hit nothing\n"
              "frames 3\n"
              "wait 0.5 s (30 frames)\n"
              "key Escape\n"
              "drag \"Play Button\" from 500 500 to 900 1900 grabbed \"Play Button\"\n"
              "quit\n");
    // The tap and the tapat on the button make two clicks. The drag grabs the button too but lets
    // go at 900 1900, outside it, so it adds none.
    EXPECT_EQ(clicks, 2);
}

TEST_F(AutomationDriverTest, MistakesStopTheScriptWithAnError)
{
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"tap Missing\n", "error: line 1: no active object named \"Missing\""},
        {"frames 2\ndrag \"Play Button\" Missing\n", "error: line 2: no active object named \"Missing\""},
        {"tapat 1 x\n", "error: line 1: not a number: x"},
        {"jump\n", "error: line 1: unknown command \"jump\""},
        {"key Hyper\n", "error: line 1: unknown key \"Hyper\""},
        {"wait\n", "error: line 1: usage: wait SECONDS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_EQ(err.str(), std::string(c.message) + "\n") << c.script;
    }
}

// Children come after their parent, two spaces further in, and the count includes the canvas
// itself: canvas, button and label make 3. A rect is given as left, bottom, width and height, so
// the button centred on 500 500 starts at 400 450.
TEST_F(AutomationDriverTest, DumpListsTreeWithRectsAndTexts)
{
    ASSERT_EQ(Run("dump\n"), 0);
    EXPECT_EQ(out.str(),
              "dump 3 objects\n"
              "  \"Canvas\" active rect=(0, 0, 1000, 2000)\n"
              "    \"Play Button\" active rect=(400, 450, 200, 100)\n"
              "    \"Label\" active rect=(450, 950, 100, 100) text=\"Hello\"\n");
}

// A pile as the board builds one: "Under" with "Over" lying on it as its child, covering all but a strip at the
// top; "Hidden" wholly under a later sibling; "Ghost" takes no touches at all.
TEST_F(AutomationDriverTest, PressesLandWhereTheObjectShows)
{
    GameObject* canvas = engine->Roots().front().get();
    GameObject* under = MakeImage("Under", canvas, {300, 1000}, {100, 150});
    auto* underRecorder = under->AddComponent<Recorder>();
    // The position counts from Under's lower left corner, 250 925, which puts Over's centre at 300
    // 965 and its span at y 890 to 1040. Under reaches up to 1075, so a strip 35 high stays free.
    GameObject* over = MakeImage("Over", under, {50, 40}, {100, 150});
    auto* overRecorder = over->AddComponent<Recorder>();
    // Face lies on Over's middle but takes no touches, so the tap must go through it and still
    // report Over.
    GameObject::Create("Face", over)->AddComponent<Image>()->SetRaycastTarget(false);
    MakeImage("Hidden", canvas, {800, 300}, {100, 100})->AddComponent<Recorder>();
    MakeImage("Cover", canvas, {800, 300}, {300, 300});
    MakeImage("Ghost", canvas, {800, 1500}, {100, 100})->GetComponent<Image>()->SetRaycastTarget(false);
    // Past the screen's left edge: "Outside" wholly, "Edge" with the part that is on the screen covered.
    MakeImage("Outside", canvas, {-300, 1800}, {100, 100})->AddComponent<Recorder>();
    // Edge spans x -100 to 100, and EdgeCover takes 0 to 100 at the same height. The free half is
    // off the screen, so the error must name the cover and not the screen edge.
    MakeImage("Edge", canvas, {0, 1800}, {200, 100})->AddComponent<Recorder>();
    MakeImage("EdgeCover", canvas, {50, 1800}, {100, 100});
    engine->StepFrames(1);

    ASSERT_EQ(Run("drag Under 700 1000\ntap Over\n"), 0) << err.str();
    std::istringstream lines(out.str());
    std::string drag;
    std::string tap;
    std::getline(lines, drag);
    std::getline(lines, tap);
    EXPECT_NE(drag.find("grabbed \"Under\""), std::string::npos) << drag;
    EXPECT_EQ(tap, "tap \"Over\" at 300 965 hit \"Over\"");
    EXPECT_EQ(underRecorder->drags, 1);
    EXPECT_EQ(overRecorder->drags, 0);
    EXPECT_EQ(overRecorder->presses, 1);
    // The press went into the strip above Over (y 1040 to 1075), not to the centre Over covers.
    const auto at = drag.find(" from ");
    ASSERT_NE(at, std::string::npos);
    std::istringstream from(drag.substr(at + 6));
    float x = 0;
    float y = 0;
    from >> x >> y;
    EXPECT_NEAR(x, 300, 5);
    EXPECT_GT(y, 1040);
    EXPECT_LT(y, 1075);

    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"tap Hidden\n", "error: line 1: \"Hidden\" cannot be touched anywhere: \"Cover\" covers it"},
        {"drag Hidden 10 10\n", "error: line 1: \"Hidden\" cannot be touched anywhere: \"Cover\" covers it"},
        {"tap Ghost\n", "error: line 1: \"Ghost\" cannot be touched anywhere: nothing of it takes touches"},
        {"tap Outside\n", "error: line 1: \"Outside\" cannot be touched anywhere: it lies off the screen"},
        {"drag Edge 500 500\n", "error: line 1: \"Edge\" cannot be touched anywhere: \"EdgeCover\" covers it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_EQ(err.str(), std::string(c.message) + "\n") << c.script;
    }
}

TEST_F(AutomationDriverTest, DragAtResizeAndFocusActAsTheDeviceWould)
{
    GameObject* canvas = engine->Roots().front().get();
    auto* recorder = MakeImage("Target", canvas, {200, 200}, {100, 100})->AddComponent<Recorder>();
    engine->StepFrames(1);
    ASSERT_EQ(Run("dragat 200 200 600 900\nresize 1920 1080\nfocus lost\nfocus gained\nresize 1080 1920\n"), 0)
        << err.str();
    EXPECT_EQ(out.str(),
              "dragat 200 200 to 600 900 grabbed \"Target\"\n"
              "resize 1920x1080 landscape\n"
              "focus lost\n"
              "focus gained\n"
              "resize 1080x1920 portrait\n");
    EXPECT_EQ(recorder->drags, 1);
    EXPECT_EQ(recorder->focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(Screen::Size(), (Vector2{1080, 1920}));
    for (const char* bad : {"resize 0 10\n", "resize 10\n", "focus away\n", "dragat 1 2 3\n"}) {
        EXPECT_EQ(Run(bad), 1) << bad;
    }
}

TEST_F(AutomationDriverTest, ArgumentsAreCheckedWhole)
{
    std::string error;
    const auto ok = AutomationDriver::ParseArguments(
        {"--headless", "--data-dir", "/tmp/x", "--window", "720x1280", "--seed", "42", "--script", "s.txt"}, error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_TRUE(ok->headless);
    EXPECT_EQ(ok->window, (Vector2{720, 1280}));
    EXPECT_EQ(ok->seed, 42u);
    EXPECT_EQ(ok->dataDir, "/tmp/x");
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--window", "720"}, {"--window", "0x10"}, {"--seed", "-1"}, {"--script"}, {"--fast"}}) {
        EXPECT_FALSE(AutomationDriver::ParseArguments(bad, error).has_value()) << bad[0];
        EXPECT_FALSE(error.empty());
    }
    // The game's own options beside the driver's.
    const std::vector<AutomationDriver::GameOption> game{{"--check"}, {"--today", true, "DATE"}};
    // --check is a flag and is stored with an empty value; --today takes the next argument as its
    // value. Both end up in the result's game map, apart from the driver's own options.
    const auto withGame = AutomationDriver::ParseArguments({"--check", "--today", "2026-12-25", "--headless"}, error, game);
    ASSERT_TRUE(withGame.has_value()) << error;
    EXPECT_EQ(withGame->game, (std::map<std::string, std::string>{{"--check", ""}, {"--today", "2026-12-25"}}));
    // --today lacks its value here; in the next call --check is unknown because no game options
    // are passed.
    EXPECT_FALSE(AutomationDriver::ParseArguments({"--today"}, error, game).has_value());
    EXPECT_FALSE(AutomationDriver::ParseArguments({"--check"}, error).has_value());
    AutomationDriver::Game withHelp;
    withHelp.title = "Klondike Solitaire";
    // --check takes no value, so its value name VALUE must not show up in the usage line. Both
    // help texts start after 22 characters.
    withHelp.options = {{"--check", false, "VALUE", "check the table once a second"}, {"--today", true, "DATE", "fix the date"}};
    const std::string usage = AutomationDriver::Usage("solitaire", withHelp);
    for (const char* line : {"  --window WxH", "  --data-dir DIR", "  --seed N", "  --script FILE", "  --headless",
                             "  --check             check the table once a second", "  --today DATE        fix the date",
                             "  --help", "  --version", "Saves (preferences"}) {
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    }
    // Quotes keep the spaces inside one argument and are themselves dropped.
    EXPECT_EQ(AutomationDriver::SplitLine("drag \"Card id: 17\" \"Card id: 30\""),
              (std::vector<std::string>{"drag", "Card id: 17", "Card id: 30"}));
}

#ifdef RUNTIME_DEMO_BINARY
// The demo binary, headless under a script: tap the button, let the image move, take a screenshot.
TEST(AutomationDriverEndToEnd, DemoTapsButtonAndTakesHeadlessScreenshot)
{
    const auto dir = std::filesystem::temp_directory_path() / ("runtime-e2e-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "script.txt";
    const auto shot = dir / "shot.png";
    // The temporary stream closes at the end of the statement, so the script is fully written
    // before the demo opens it.
    std::ofstream(script) << "tap DemoButton\nwait 1\nscreenshot " << shot.string() << "\ndump\npref absent.key\nquit\n";
    const std::string command = std::string(RUNTIME_DEMO_BINARY) + " --headless --window 270x480 --data-dir " +
                                (dir / "data").string() + " --script " + script.string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    // pclose waits for the process and returns a wait status, from which WEXITSTATUS takes the
    // exit code.
    const int status = ::pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("tap \"DemoButton\" at 135 115 hit \"DemoButton\""), std::string::npos) << output;
    EXPECT_NE(output.find("\"Status\" active rect=(22.5, 52.5, 225, 25) text=\"Moves: 1\""), std::string::npos) << output;
    EXPECT_NE(output.find("pref \"absent.key\" absent"), std::string::npos) << output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);

    // Opening the file again empties it, so this run has only the failing tap and must exit with
    // 1.
    std::ofstream(script) << "tap NoSuchButton\n";
    const int missing = std::system((std::string(RUNTIME_DEMO_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                                     " --script " + script.string() + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(missing), 1);
    std::filesystem::remove_all(dir);
}
#endif

} // namespace
} // namespace rt::test
