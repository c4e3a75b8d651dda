/*
 * Turns the condition of the preference store into at most one dialog. Update runs each frame and
 * gives up early until the loading overlay is gone and a PopUpManager exists; only then does it
 * mark the condition as told and ask For for the text.
 */
#include "app/StoreNotice.h"

#include "app/StageScene.h"
#include "runtime/GameObject.h"
#include "runtime/platform/PreferenceStore.h"
#include "ui/PopUpManager.h"

using Kind = rt::platform::PreferenceCondition::Kind;

std::optional<StoreNotice::Text> StoreNotice::For(const rt::platform::PreferenceCondition& condition) {
    switch (condition.kind) {
    case Kind::Saving:
        return std::nullopt;
    case Kind::Recovered:
        return Text{"DATA RECOVERED", "Your saved data was damaged. Everything that could still be read has been kept."};
    case Kind::ReadOnly:
        return Text{"NOT SAVED", "This device's storage can't be written. Your progress will not be saved."};
    case Kind::InUse:
        return Text{"NOT SAVED", "The game is already open. Progress made in this window will not be saved."};
    }
    // Reached only by a value outside the listed kinds, which is treated like a store that saves
    // as usual.
    return std::nullopt;
}

void StoreNotice::Update() {
    auto& store = rt::platform::PreferenceStore::Current();
    if (store.ConditionTold())
        return;
    // Over the table, not under the loading overlay.
    if (rt::GameObject::Find(StageScene::LOADING_NAME) != nullptr)
        return;
    PopUpManager* popUps = PopUpManager::Instance();
    if (popUps == nullptr)
        return;
    // Marked before the text is chosen, so a store with nothing to report is also settled here and
    // later frames stop at the first check.
    store.SetConditionTold();
    const auto text = For(store.Condition());
    if (!text)
        return;
    popUps->ShowDialog(text->title, text->message,
                       {ResultButtonData(BUTTON_TEXT, BUTTON_COLOR, [] {
                           if (PopUpManager* open = PopUpManager::Instance())
                               open->Close();
                       })});
}
