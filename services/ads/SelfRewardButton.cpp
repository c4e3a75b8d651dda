#include "services/ads/SelfRewardButton.h"

#include "runtime/GameObject.h"
#include "runtime/Ref.h"
#include "services/ads/RewardedVideo.h"
#include "view/hud/HintScript.h"

void SelfRewardButton::OnClickReward() {
    // The payout may come after this button is gone (the table left meanwhile): the hints are paid all the same.
    rt::Ref<SelfRewardButton> self = this;
    RewardedVideo::ShowOrNotify([self] {
        if (SelfRewardButton* button = self.Get())
            button->OnRewardedEnd();
        else
            HintScript::SetHintCount(HintScript::HintCount() + REWARD_HINTS);
    });
}

void SelfRewardButton::OnRewardedEnd() {
    HintScript::SetHintCount(HintScript::HintCount() + REWARD_HINTS);
    HintScript::RefreshHint();
    if (rt::GameObject* menu = rt::GameObject::Find(MENU_NAME))
        menu->SetActive(false);
}
