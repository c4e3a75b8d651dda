#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "ui/PopUpAnimator.h"
#include "ui/ResultButtonData.h"
#include "ui/ResultTextLineData.h"

#include <functional>
#include <optional>
#include <vector>

// Opens the game's full-screen windows inside one holder and slides them in; the last one opened is the one
// Close removes. Found on first use under the scene object "PopUpWindow".
class PopUpManager : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "PopUpWindow";
    using Callback = std::function<void()>;
    using Lines = std::vector<ResultTextLineData>;
    using Buttons = std::vector<ResultButtonData>;

    rt::Ref<rt::GameObject> holder;
    rt::Ref<PopUpAnimator> animator;
    rt::Ref<rt::GameObject> settingScreen;
    rt::Ref<rt::GameObject> cardBackScreen;
    rt::Ref<rt::GameObject> cardFaceScreen;
    rt::Ref<rt::GameObject> playBackGroundScreen;
    rt::Ref<rt::GameObject> statsScreen;
    rt::Ref<rt::GameObject> calendarScreen;
    rt::Ref<rt::GameObject> dialogScreen;
    rt::Ref<rt::GameObject> winEffectScreen;
    rt::Ref<rt::GameObject> winNormalScreen;
    rt::Ref<rt::GameObject> winDailyScreen;
    // The help screen (rules, how to play) and its how-to-play page.
    rt::Ref<rt::GameObject> manualScreen;
    rt::Ref<rt::GameObject> helpScreen;
    // Runs whenever the calendar window leaves the stack, however it was closed (its own buttons, the back key,
    // a Close from the game), so that the table behind it never stays a dead screen.
    Callback calendarScreenRemoved;

    static PopUpManager* Instance();

    void ShowStats();
    void ShowSettings();
    void ShowCardBack(Callback func);
    void ShowCardFace(Callback func);
    void ShowPlayBackground(Callback func);
    void ShowRule();
    void ShowManual();
    void ShowHelp();
    void ShowCalendar();
    void ShowWin(Callback func);
    void ShowResult(std::optional<ResultTextLineData> titleData, Lines listData, bool isAwarded, Buttons buttonData);
    void ShowScroll(std::optional<ResultTextLineData> titleData, Lines listData, bool isAwarded, Buttons buttonData);
    void ShowDialog(std::string headData, std::string infoData, Buttons buttonData);
    // Any window straight to the animator: no activation, no back-key marker.
    void Show(rt::GameObject* origin, PopUpAnimator::Direction direction, Callback callback);
    void Close();

    // The rules window made from its template the first time it is shown, reused afterwards.
    rt::GameObject* RuleScreen() const { return ruleScreen.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    // Opens `window` unless a window of that name is on the stack; `prepare` runs after activation and before
    // the slide starts. Answers whether the window was opened.
    bool Open(rt::GameObject* window, PopUpAnimator::Direction direction, Callback callback, bool counts,
              const std::function<void(rt::GameObject*)>& prepare = {});

    static inline rt::Ref<PopUpManager> instance;
    rt::Ref<rt::GameObject> ruleScreen;
};
