#include "engine/ContractCommand.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "services/wifi/NoInternetPanel.h"
#include "runtime/AutomationDriver.h"
#include "runtime/platform/Device.h"
#include "stats/StatsSettings.h"
#include "ui/PopUpManager.h"
#include "runtime/Image.h"
#include "runtime/platform/PreferenceStore.h"
#include "tests/e2e/GameSession.h"
#include "view/board/CardItem.h"
#include "view/board/ImageSettings.h"
#include "view/board/SolitaireStageViewHelperClass.h"

#include <regex>
#include <string>

// What a player meets at the table between deals: the offers, the bookings, the clock under windows, the back
// key. Each case is played through the driver as a person would.
namespace {

using SolitaireEngine::ContractCommand;

constexpr int MAX_STOCK_TAPS = 30;

class TableTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        StartDealtGame();
    }

    static int Played() {
        int total = 0;
        for (const int n : StatsSettings::Instance().gamesPlayed)
            total += n;
        return total;
    }
    static int Losses() {
        int total = 0;
        for (const int n : StatsSettings::Instance().currentLosingStreak)
            total += n;
        return total;
    }
    // The seconds the status bar shows, from "Time:MM:SS".
    int ShownSeconds() const {
        const std::string text = TextOf("TextTime");
        const auto colon = text.rfind(':');
        if (colon == std::string::npos || colon < 2)
            return -1;
        return std::stoi(text.substr(colon - 2, 2)) * 60 + std::stoi(text.substr(colon + 1));
    }
    // Draws until a card can be moved: the move a hint would show.
    ContractCommand DrawUntilACardCanMove() {
        ContractCommand free = FreeMove();
        for (int taps = 0; free.action != ContractCommand::State::Move && taps < MAX_STOCK_TAPS; ++taps) {
            Run(TAP_STOCK);
            free = FreeMove();
        }
        EXPECT_EQ(free.action, ContractCommand::State::Move);
        return free;
    }
    // A first move of the game, by a drag, that the board saves.
    void MakeACardMove() {
        const ContractCommand free = DrawUntilACardCanMove();
        ASSERT_EQ(free.action, ContractCommand::State::Move);
        DragCard(free.idFrom, free.idTo);
        Wait(SETTLE_SECONDS);
        ASSERT_EQ(ParentId(free.idFrom), free.idTo);
    }
};

// A new deal from the menu, once a game has been played, is never offered auto-complete: not while it is
// dealt, not later.
TEST_F(TableTest, ANewDealFromTheMenuIsNotOfferedAutoComplete) {
    for (const char* entry : {"MenuRandomShuffle", "MenuWinningDeal"}) {
        SCOPED_TRACE(entry);
        Run(TAP_STOCK);
        Run(std::string("tap ButtonNewGame\nwait 1\ntap ") + entry + "\nwait 0.6\n");
        EXPECT_EQ(Find("ButtonAutoComplete"), nullptr) << "offered during the deal";
        Wait(3);
        EXPECT_EQ(Find("ButtonAutoComplete"), nullptr);
        // The board is the player's: a stock tap draws a card.
        const std::string moves = Moves();
        Run(TAP_STOCK);
        EXPECT_NE(Moves(), moves);
    }
}

// With the new-game menu open, a tap on a card or on the stock closes the menu and does nothing else.
TEST_F(TableTest, ATapBesideTheOpenMenuOnlyClosesIt) {
    const ContractCommand free = DrawUntilACardCanMove();
    ASSERT_EQ(free.action, ContractCommand::State::Move);
    // The card has nothing on it, so its middle shows; the stock shows its top card.
    const rt::Vector2 card = Find(CardName(free.idFrom))->Transform().WorldRect().Center();
    const rt::Vector2 stock = Find(CardName(STOCK_ID))->Transform().WorldRect().Center();
    const std::string table = Table();
    const std::string moves = Moves();
    for (const rt::Vector2 at : {card, stock}) {
        Run("tap ButtonNewGame\nwait 0.5\n");
        ASSERT_NE(Find("NewGameMenu"), nullptr);
        Run("tapat " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 0.5\n");
        EXPECT_EQ(Find("NewGameMenu"), nullptr);
        EXPECT_EQ(Table(), table);
        EXPECT_EQ(Moves(), moves);
    }
    // The menu closed, the same tap plays the card.
    Run("tapat " + std::to_string(card.x) + " " + std::to_string(card.y) + "\nwait 0.5\n");
    EXPECT_NE(Table(), table);
}

// The stored solution played at 1x, 2x and 3x: 2x takes about half the time of 1x, 3x about a third, and the
// speed in force is lit on its button.
TEST_F(TableTest, PlaybackAtTwoAndThreeTimesTakesAHalfAndAThirdOfTheTime) {
    const auto playback = [this](const char* speedButton) {
        // The solution costs a video; the deal is laid out again first, and the playback starts 1.6 s later.
        Run(std::string("tap ButtonSolution\n") + WATCH_VIDEO + "wait 1.5\n");
        if (speedButton != nullptr)
            Run(std::string("tap ") + speedButton + "\n");
        const rt::GameObject* lit = Find(speedButton != nullptr ? speedButton : "ButtonPlaySolution");
        EXPECT_TRUE(lit != nullptr && lit->FindChild("Selected") != nullptr && lit->FindChild("Selected")->ActiveSelf())
            << (speedButton != nullptr ? speedButton : "1x");
        int frames = 0;
        for (; frames < 60 * 600 && Find("Dialog Restart") == nullptr; frames += 6)
            engine->StepFrames(6);
        EXPECT_NE(Find("Dialog Restart"), nullptr);
        // However fast, every step landed: the four foundations are full.
        for (int base = -101; base >= -104; --base) {
            const auto* pile = Find(CardName(base))->GetComponent<CardItem>();
            EXPECT_EQ(pile->getChildCardsList().size(), 13u) << base;
        }
        Run("wait 1\ntap \"Dialog Restart\"\nwait 3\n"); // once the dialog has slid in
        return frames;
    };
    const int normal = playback(nullptr);
    const int twice = playback("ButtonX2Solution");
    const int thrice = playback("ButtonX3Solution");
    ASSERT_GT(normal, 0);
    EXPECT_NEAR(static_cast<double>(twice) / normal, 0.5, 0.1) << normal << " " << twice;
    EXPECT_NEAR(static_cast<double>(thrice) / normal, 1.0 / 3, 0.1) << normal << " " << thrice;
}

// Theme choices that name no style (a damaged or older record) start the game on the default ones.
TEST_F(TableTest, StoredThemeChoicesOutOfRangeFallBackToTheDefaults) {
    struct Case {
        int faces, back, background;
    };
    for (const Case& c : {Case{3, 6, 6}, Case{-1, 99, -7}}) {
        SCOPED_TRACE(std::to_string(c.faces) + " " + std::to_string(c.back) + " " + std::to_string(c.background));
        QuitGame();
        {
            auto store = rt::platform::PreferenceStore::OpenDefault();
            std::string record = store->GetString("Setting");
            ASSERT_FALSE(record.empty());
            record = std::regex_replace(record, std::regex(R"("visualCardFacesSet":-?[0-9]+)"),
                                        "\"visualCardFacesSet\":" + std::to_string(c.faces));
            record = std::regex_replace(record, std::regex(R"("visualCardBacksSet":-?[0-9]+)"),
                                        "\"visualCardBacksSet\":" + std::to_string(c.back));
            record = std::regex_replace(record, std::regex(R"("visualPlayBackgroundSet":-?[0-9]+)"),
                                        "\"visualPlayBackgroundSet\":" + std::to_string(c.background));
            store->SetString("Setting", record);
            ASSERT_TRUE(store->Save());
        }
        StartDealtGame();
        ASSERT_FALSE(HasFatalFailure());
        const ImageSettings& images = ImageSettings::Instance();
        const SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->bg);
        const auto table = board->bg->GetSprite();
        EXPECT_TRUE(table == images.BackgroundPortrait(ImageSettings::DEFAULT_BACKGROUND) ||
                    table == images.Background(ImageSettings::DEFAULT_BACKGROUND));
        // The stock's cards lie face down: their backs show.
        const auto* back = Find(CardName(STOCK_ID))->Child(0)->GetComponent<CardItem>();
        ASSERT_TRUE(back != nullptr && back->backImage);
        EXPECT_EQ(back->backImage->GetSprite(), images.CardBack(ImageSettings::DEFAULT_CARD_BACK));
        const GameSettings& settings = GameSettings::Instance();
        EXPECT_EQ(settings.visualCardFacesSet, ImageSettings::DEFAULT_CARD_FACES);
        EXPECT_EQ(settings.visualCardBacksSet, ImageSettings::DEFAULT_CARD_BACK);
        EXPECT_EQ(settings.visualPlayBackgroundSet, ImageSettings::DEFAULT_BACKGROUND);
        // The game plays on (the game of the case before, drawn once, is resumed).
        const std::string before = Moves();
        Run(TAP_STOCK);
        EXPECT_EQ(Moves(), before == "Moves:0" ? "Moves:1" : "Moves:2");
    }
}

// The loading overlay hides the table only while nothing of the game shows on it: never over the deal.
TEST_F(TableTest, TheLoadingOverlayNeverStandsOverTheDeal) {
    QuitGame();
    StartGame();
    int dealingFrames = 0;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        engine->StepFrames(1);
        const SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance();
        if (board == nullptr || !board->IsDealing())
            continue;
        // The deal starts at the end of a frame; from the next one, in which its first card moves, the overlay
        // is gone.
        if (++dealingFrames > 1) {
            EXPECT_EQ(Find("LoadingScene"), nullptr) << "frame " << frame;
        }
    }
    EXPECT_GT(dealingFrames, 0);
    EXPECT_EQ(Find("LoadingScene"), nullptr);
}

// In landscape the main menu's panel leaves the status bar and the bottom buttons in view.
TEST_F(TableTest, InLandscapeTheMainMenuLeavesTheStatusBarAndBottomButtonsInView) {
    for (const char* size : {"1920 1080", "1080 1920"}) {
        SCOPED_TRACE(size);
        Run(std::string("resize ") + size + "\nwait 1.5\ntap ButtonBack\nwait 1\n");
        const rt::GameObject* panel = Find("MainMenuPanel");
        ASSERT_NE(panel, nullptr);
        const rt::Rect menu = panel->Transform().WorldRect();
        const rt::Rect bar = Find("TopPanel")->Transform().WorldRect();
        const rt::Rect buttons = Find("BottomPanel")->Transform().WorldRect();
        if (std::string(size) == "1920 1080") {
            EXPECT_LE(menu.y + menu.height, bar.y) << "over the status bar";
            EXPECT_GE(menu.y, buttons.y + buttons.height) << "over the bottom buttons";
        }
        EXPECT_GT(menu.height, 0.0f);
        Run("tap \"MainMenu Play\"\nwait 1\n");
    }
}

// Menus, Options and Undo touch no card: the deal is not booked, and a new deal books no loss.
TEST_F(TableTest, OnlyAnActionOnTheCardsBooksAGame) {
    // The statistics are read once a run: count from what earlier plays left.
    const int played = Played();
    const int losses = Losses();
    Run("tap ButtonNewGame\nwait 0.5\ntap ButtonNewGame\nwait 0.5\ntap ButtonNewGame\nwait 0.5\n"
        "tap MenuRandomShuffle\nwait 3\n");
    Run("tap ButtonUndo\nwait 0.5\ntap ButtonOptions\nwait 1\n");
    Run("key Escape\nwait 1\ntap ButtonBack\nwait 1\ntap \"MainMenu Play\"\nwait 3\n");
    Run("tap ButtonNewGame\nwait 0.5\ntap MenuWinningDeal\nwait 3\n");
    EXPECT_EQ(Played(), played);
    EXPECT_EQ(Losses(), losses);
    EXPECT_EQ(TextOf("TextTime"), "Time:00:00");

    Run(TAP_STOCK);
    EXPECT_EQ(Played(), played + 1);
    Run("tap ButtonNewGame\nwait 0.5\ntap MenuRandomShuffle\nwait 3\n");
    EXPECT_EQ(Played(), played + 1);
    EXPECT_EQ(Losses(), losses + 1);
}

// Ten seconds in the main menu or in a window add nothing to the game's clock or its time penalty.
TEST_F(TableTest, TheClockStandsStillWhileAWindowCoversTheTable) {
    Run(TAP_STOCK);
    Wait(2);
    const int before = ShownSeconds();
    const std::string score = TextOf("TextScore");
    ASSERT_GE(before, 2);
    Run("tap ButtonBack\nwait 10\ntap \"MainMenu Play\"\nwait 0.2\n");
    EXPECT_LE(ShownSeconds(), before + 1) << "main menu";
    Run("tap ButtonOptions\nwait 10\nkey Escape\nwait 0.5\n");
    EXPECT_LE(ShownSeconds(), before + 2) << "settings window";
    Run("tap ButtonNewGame\nwait 0.5\ntap MenuStats\nwait 12\nkey Escape\nwait 0.5\n");
    EXPECT_LE(ShownSeconds(), before + 3) << "statistics window";
    EXPECT_EQ(TextOf("TextScore"), score) << "no time penalty under a window";
    // And it runs again on the bare table.
    Wait(3);
    EXPECT_GE(ShownSeconds(), before + 3);
}

// A window slides in and out over 0.4 s; a drag in that time where the table still shows moves no card: the
// touch is the window's, not the table's.
TEST_F(TableTest, ADragWhileTheSettingsSlideInOrOutLeavesTheCardsAlone) {
    const ContractCommand free = DrawUntilACardCanMove();
    ASSERT_EQ(free.action, ContractCommand::State::Move);
    const auto from = rt::AutomationDriver::TouchPoint(*engine, *Find(CardName(free.idFrom)));
    // An empty pile's place takes no touch of its own: a drop goes to its middle.
    rt::GameObject* target = Find(CardName(free.idTo));
    const auto to = rt::AutomationDriver::TouchPoint(*engine, *target)
                        .value_or(target->Transform().WorldRect().Center());
    ASSERT_TRUE(from);
    const std::string drag = "dragat " + std::to_string(from->x) + " " + std::to_string(from->y) + " " +
                             std::to_string(to.x) + " " + std::to_string(to.y) + "\n";
    const std::string moves = Moves();
    const struct {
        const char* when;
        const char* before;
        const char* after;
    } cases[] = {
        {"sliding in", "tap ButtonOptions\nframes 1\n", "wait 1\ntap \"SettingsScreen Back\"\nwait 1\n"},
        {"sliding out", "tap ButtonOptions\nwait 1\ntap \"SettingsScreen Back\"\nwait 0.25\n", "wait 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Run(c.before + drag + c.after);
        EXPECT_EQ(Find("SettingsScreen"), nullptr);
        EXPECT_NE(ParentId(free.idFrom), free.idTo);
        EXPECT_EQ(Moves(), moves);
    }
    // On the bare table the same drag is a move.
    Run(drag + "wait 0.5\n");
    EXPECT_EQ(ParentId(free.idFrom), free.idTo);
}

// Offline, the notice takes the banner's strip along the bottom edge: the status bar and the bottom buttons stay
// in view, and no window reaches under the banner or the notice, in portrait or in landscape.
TEST_F(TableTest, TheBannerAndTheNoInternetNoticeCoverNothingAPlayerNeeds) {
    using rt::platform::Device;
    struct Offline {
        Offline() { Device::SetReachabilityOverride(rt::platform::NetworkReachability::NotReachable); }
        ~Offline() { Device::SetReachabilityOverride(std::nullopt); }
    } offline;
    const char* windows[] = {"tap ButtonHelp", "tap ButtonOptions", "tap ButtonBack\nwait 1\ntap \"MainMenu Stats\""};
    for (const char* size : {"1080 1920", "1920 1080"}) {
        SCOPED_TRACE(size);
        Run(std::string("resize ") + size + "\nwait 4\n");
        const rt::GameObject* notice = Find(NoInternetPanel::PANEL_NAME);
        ASSERT_NE(notice, nullptr) << "no notice after 4 s offline";
        const rt::Rect shown = notice->Transform().WorldRect();
        const rt::Rect banner = Find("HouseAdBanner")->Transform().WorldRect();
        const rt::Rect buttons = Find("BottomPanel")->Transform().WorldRect();
        const float stripTop = std::max(shown.y + shown.height, banner.y + banner.height);
        EXPECT_LE(stripTop, buttons.y) << "over the bottom buttons";
        EXPECT_LE(shown.y + shown.height, Find("TopPanel")->Transform().WorldRect().y) << "over the status bar";
        for (const char* open : windows) {
            SCOPED_TRACE(open);
            Run(std::string(open) + "\nwait 1\n");
            const rt::GameObject* window = PopUpManager::Instance()->animator->TopWindow();
            ASSERT_NE(window, nullptr);
            for (int i = 0; i < window->ChildCount(); ++i) {
                const rt::GameObject* part = window->Child(i);
                if (part->ActiveInHierarchy() && part->Name() != "Backdrop") {
                    EXPECT_GE(part->Transform().WorldRect().y, stripTop - 0.5f) << part->Name() << " under the banner";
                }
            }
            Run("key Escape\nwait 1\n");
        }
        Run("tap \"MainMenu Play\"\nwait 4\n");
    }
}

// The back key closes the open menu, the window on top and the main menu, one at a time; on the bare table it
// quits, and the game played so far is there at the next start.
TEST_F(TableTest, TheBackKeyClosesWhatIsOpenFirstAndQuitsOnlyFromTheBareTable) {
    MakeACardMove();
    if (HasFatalFailure())
        return;
    const std::string table = Table();
    const std::string moves = Moves();

    Run("tap ButtonNewGame\nwait 0.5\nkey Escape\nwait 0.5\n");
    EXPECT_EQ(Find("NewGameMenu"), nullptr);
    Run("tap ButtonOptions\nwait 1\n");
    ASSERT_NE(Find("SettingsScreen"), nullptr);
    Run("key Escape\nwait 1\n");
    EXPECT_EQ(Find("SettingsScreen"), nullptr);
    Run("tap ButtonBack\nwait 1\ntap \"MainMenu Stats\"\nwait 1\n");
    ASSERT_NE(Find("StatsScreen"), nullptr);
    Run("key Escape\nwait 1\n");
    EXPECT_EQ(Find("StatsScreen"), nullptr);
    EXPECT_NE(Find("MainMenu Play"), nullptr);
    Run("key Escape\nwait 1\n");
    EXPECT_EQ(Find("MainMenu Play"), nullptr);
    EXPECT_FALSE(engine->QuitRequested());
    EXPECT_EQ(Table(), table);

    Run("key Escape\n");
    EXPECT_TRUE(engine->QuitRequested());
    QuitGame();
    StartDealtGame();
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(Moves(), moves);
}

} // namespace
