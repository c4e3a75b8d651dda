/*
 * Opens the game's windows by name of purpose and hands them to PopUpAnimator, which owns the
 * stack and the slides. Most Show methods go through Open, which checks the window, puts it under
 * the holder, lets the caller fill it and then passes it on with its callback. BackScreen is told
 * of windows opened with `counts` set. Close starts the removal of the top window, and the
 * callback runs once the animator has taken it off.
 */
#include "ui/PopUpManager.h"

#include "runtime/GameObject.h"
#include "ui/BackScreen.h"
#include "ui/DialogWindowScreen.h"
#include "ui/ResultWindowScreen.h"
#include "ui/ScrollWindowScreen.h"
#include "ui/WindowSettings.h"

using Direction = PopUpAnimator::Direction;

// Looks the manager up by object name when none is registered yet, so it can be used before Awake
// has run. The result can be null, and callers must check it.
PopUpManager* PopUpManager::Instance() {
    if (!instance) {
        if (rt::GameObject* o = rt::GameObject::Find(OBJECT_NAME)) {
            instance = o->GetComponentInChildren<PopUpManager>(true);
        }
    }
    return instance.Get();
}

// The first manager to register stays; a later one does not replace it.
void PopUpManager::Awake() {
    if (!instance) {
        instance = this;
    }
}

void PopUpManager::OnDestroy() {
    // Only the registered manager clears the pointer, so destroying another one leaves it in
    // place.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

// Returns true only when the window went onto the stack. On a refusal neither `prepare` nor the
// callback is run, and the callback is dropped.
bool PopUpManager::Open(rt::GameObject* window, Direction direction, Callback callback, bool counts,
                        const std::function<void(rt::GameObject*)>& prepare) {
    if (counts) {
        if (BackScreen* back = BackScreen::Instance()) {
            back->AddWindow();
        }
    }
    // A window already on the stack is refused, as the same object cannot hold two places with two
    // offsets.
    if (window == nullptr || !animator || animator->IsPresentWindowInPopUp(window)) {
        return false;
    }
    window->SetActive(true);
    // Comes before the animator's Show, which sets a local position and a size delta that are
    // relative to the holder.
    window->SetParent(holder.Get(), false);
    if (prepare) {
        // The content is filled in before the slide is set up, so the window does not start out
        // with its previous text.
        prepare(window);
    }
    animator->Show(window, direction, std::move(callback));
    return true;
}

void PopUpManager::ShowStats() {
    Open(statsScreen.Get(), Direction::FromDown, {}, true);
}

void PopUpManager::ShowSettings() {
    Open(settingScreen.Get(), Direction::FromLeft, {}, true);
}

void PopUpManager::ShowManual() {
    Open(manualScreen.Get(), Direction::FromRight, {}, true);
}

void PopUpManager::ShowHelp() {
    Open(helpScreen.Get(), Direction::FromRight, {}, true);
}

void PopUpManager::ShowCardBack(Callback func) {
    Open(cardBackScreen.Get(), Direction::FromLeft, std::move(func), true);
}

void PopUpManager::ShowCardFace(Callback func) {
    Open(cardFaceScreen.Get(), Direction::FromLeft, std::move(func), true);
}

void PopUpManager::ShowPlayBackground(Callback func) {
    Open(playBackGroundScreen.Get(), Direction::FromLeft, std::move(func), true);
}

void PopUpManager::ShowRule() {
    // The rules window is made from its prefab on first use and then kept. If making it fails,
    // ruleScreen stays empty, Open refuses it and the next call tries again.
    if (!ruleScreen) {
        const rt::Prefab& pref = WindowSettings::Instance().RulePref;
        if (rt::GameObject* made = pref.Instantiate(holder.Get())) {
            made->SetActive(false);
            ruleScreen = made;
        }
    }
    Open(ruleScreen.Get(), Direction::FromRight, {}, true);
}

void PopUpManager::ShowCalendar() {
    // The callback is passed without a move, so it is still there for the next opening.
    Open(calendarScreen.Get(), Direction::Central, calendarScreenRemoved, true);
}

void PopUpManager::ShowWin(Callback func) {
    Open(winEffectScreen.Get(), Direction::Central, std::move(func), false);
}

void PopUpManager::ShowResult(std::optional<ResultTextLineData> titleData, Lines listData, bool isAwarded,
                              Buttons buttonData) {
    // The lambda captures by reference and moves the arguments out, which works because Open calls
    // it at most once and before returning.
    Open(winNormalScreen.Get(), Direction::FromLeft, {}, false, [&](rt::GameObject* window) {
        if (auto* screen = window->GetComponentInChildren<ResultWindowScreen>(true)) {
            screen->Init(std::move(titleData), std::move(listData), isAwarded, std::move(buttonData));
            screen->StartRoutine(screen->Build());
        }
    });
}

void PopUpManager::ShowScroll(std::optional<ResultTextLineData> titleData, Lines listData, bool isAwarded,
                              Buttons buttonData) {
    ScrollWindowScreen* screen = nullptr;
    const bool opened = Open(winDailyScreen.Get(), Direction::FromLeft, {}, false, [&](rt::GameObject* window) {
        screen = window->GetComponentInChildren<ScrollWindowScreen>(true);
        if (screen != nullptr) {
            screen->Init(std::move(titleData), std::move(listData), isAwarded, std::move(buttonData));
        }
    });
    // Build waits until Open has returned, when the animator has already set the window's size
    // delta, scale and start offset. A refused window is left as it was.
    if (opened && screen != nullptr) {
        screen->Build();
    }
}

void PopUpManager::ShowDialog(std::string headData, std::string infoData, Buttons buttonData) {
    Open(dialogScreen.Get(), Direction::FromRight, {}, false, [&](rt::GameObject* window) {
        if (auto* screen = window->GetComponentInChildren<DialogWindowScreen>(true)) {
            screen->Init(std::move(headData), std::move(infoData), std::move(buttonData));
            screen->Build();
        }
    });
}

// Hands the window straight to the animator without Open's steps: the caller must have activated
// and parented it, and neither the duplicate check nor the window count applies.
void PopUpManager::Show(rt::GameObject* origin, Direction direction, Callback callback) {
    if (animator) {
        animator->Show(origin, direction, std::move(callback));
    }
}

// A window that slides out is still on the stack when this returns; its callback runs some frames
// later, from the animator's Update.
void PopUpManager::Close() {
    if (animator) {
        animator->CloseLastWindow();
    }
    if (BackScreen* back = BackScreen::Instance()) {
        back->RemoveWindow();
    }
}
