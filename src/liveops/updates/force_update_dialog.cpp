/*
 * One dialog serves both a blocked version and a mere notice, and Init decides which of the two it
 * shows. The second dialog only names the tokens paid after an update.
 */
#include "liveops/updates/force_update_dialog.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/resources/common_resource_manager.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "platform/desktop/desktop.h"

namespace redoubt {

REGISTER_COMPONENT(ForceUpdateDialog);
REGISTER_COMPONENT(ForceUpdateRewardDialog);

namespace {

std::string TokensText(int amount) {
    return Format("+{0}<sprite=\"Token\" index=0>", amount);
}

}  // namespace

void ForceUpdateDialog::Describe(Fields& fields) {
    FIELDS(_forceText, _noticeText, _rewardText, _update, _closeButton);
}

void ForceUpdateDialog::OnCreated() {
    _update->Clicked.Connect(this, &ForceUpdateDialog::OnUpdateClicked);
    _closeButton->Clicked.Connect(this, &ForceUpdateDialog::OnResumeClicked);
}

void ForceUpdateDialog::Init(bool isForce, int rewardAmount) {
    // A notice that comes after a block changes nothing: Init(true, 50) and then Init(false, 0)
    // leaves the block and its +50 on show.
    if (_isForce && !isForce) return;
    _isForce = isForce;
    _forceText->SetActive(isForce);
    _noticeText->SetActive(!isForce);
    _closeButton->SetActive(!isForce);
    _rewardText->SetActive(rewardAmount > 0);
    _rewardText->SetText(TokensText(rewardAmount));
    LogManager::Log(LogKeys::FORCE_UPDATE);
}

void ForceUpdateDialog::OnUpdateClicked() {
    LogManager::Log(_isForce ? LogKeys::FORCE_UPDATE_CLICK : LogKeys::NOTICE_UPDATE_CLICK);
    // The dialog stays open, so a blocked version is still blocked when the player comes back from
    // the store.
    Desktop::OpenUrl(CommonResourceManager::StoreUrl());
}

void ForceUpdateDialog::OnResumeClicked() {
    // The back button ends here too, so hiding the close button alone would not keep a forced
    // dialog open.
    if (!_isForce) Close();
}

void ForceUpdateRewardDialog::Describe(Fields& fields) {
    FIELDS(_rewardText, _collect);
}

void ForceUpdateRewardDialog::OnCreated() {
    _collect->Clicked.Connect(this, [this] { Close(); });
}

void ForceUpdateRewardDialog::Init(int rewardAmount) {
    _rewardText->SetText(TokensText(rewardAmount));
}

}  // namespace redoubt
