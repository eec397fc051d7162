#include "store/ads/adv_reward_button.h"

#include "engine/ui/button.h"
#include "store/ads/ad_manager.h"

namespace redoubt {

REGISTER_COMPONENT(AdvRewardButton);

void AdvRewardButton::Describe(Fields& fields) {
    FIELDS(_viewAdButton);
}

void AdvRewardButton::OnCreated() {
    _viewAdButton->Clicked.Connect(this, &AdvRewardButton::ShowAd);
}

void AdvRewardButton::Initialize(std::function<void(bool)> onVideoFinished, std::string videoLogKey) {
    _onVideoFinished = std::move(onVideoFinished);
    _videoLogKey = std::move(videoLogKey);
}

void AdvRewardButton::Activate() {
    _viewAdButton->SetInteractable(true);
}

void AdvRewardButton::Deactivate() {
    _viewAdButton->SetInteractable(false);
}

void AdvRewardButton::ShowAd() {
    AdManager::ShowRewarded(_videoLogKey, [self = Ref<AdvRewardButton>(this)](bool isFinished) {
        if (!self) return;
        if (isFinished) self->Deactivate();
        self->_onVideoFinished(isFinished);
    });
}

}  // namespace redoubt
