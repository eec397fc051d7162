/*
 * Shows one root upgrade of a turret, or one power-up, and hands its steps to the screen when
 * tapped. Both Setup overloads record what the button stands for and then share Begin, which
 * collects the steps and draws the first state. From then on Refresh derives reach, progress and
 * warning from the player's record, while the badge follows its own event.
 */
#include "meta/hangar/screen/hangar_upgrade_btn.h"

#include "app/events/event_manager.h"
#include "app/screens/ui_manager.h"
#include "base/numbers.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/hangar/hangar_manager.h"
#include "meta/hangar/notification_badge_calculator.h"
#include "meta/hangar/upgrade_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

constexpr Color kSilhouette{0, 0, 0, 0.5f};

}  // namespace

REGISTER_COMPONENT(HangarUpgradeBtn);

void HangarUpgradeBtn::Describe(Fields& fields) {
    HnagerBtnBase::Describe(fields);
    FIELDS(_img, _title, _progress, progressGradiant, _progressBack, _badge, _warningIcon);
    FIELDS(allProgressColors, allProgressColorsLight, allProgressColorsBack, lightBack, darkBack);
}

void HangarUpgradeBtn::Setup(OnSelect onSelect, Asset<HangarItemSO> turret, int index, const std::string& tutorialId) {
    _item = turret;
    _type = HangarItemType::Turret;
    Index = index;
    Host().SetName("Root" + std::to_string(index));
    SetTutorialIds(tutorialId, _backImg->Host());
    // Begin reads the item, type and index, so all three must be set by now. The at() call throws
    // if the index is not one of the turret's upgrades.
    Begin(std::move(onSelect), turret->Upgrades.at(index));
}

void HangarUpgradeBtn::Setup(OnSelect onSelect, Asset<HangarItemSO> powerUp) {
    _item = powerUp;
    _type = HangarItemType::PowerUp;
    // A power-up has a single root, so its index is 0, which also keeps it reachable in Refresh.
    Index = 0;
    Host().SetName(powerUp->Name());
    Begin(std::move(onSelect), powerUp->Info);
}

void HangarUpgradeBtn::Begin(OnSelect onSelect, const HangarItemSO::BaseInfo& info) {
    _onSelect = std::move(onSelect);
    _steps = HangarStep::AllOf(*_item, _type);
    // AllOf returns the steps of every root, and this button keeps its own. The order is
    // preserved, which the screen relies on when it scrolls by step number.
    std::erase_if(_steps, [this](const HangarStep& step) { return step.root != Index; });
    _img->SetPicture(info.Image);
    _title->SetKey(info.Title);
    // The button comes from a pool and may still have the lit colour from its last use.
    InactiveInGroup();
    Refresh();
    SetBadge();
    EventManager::SubscribeWhileActive(EventKeys::ON_NOTIFICATION_BADGE_REFRESHED, this, &HangarUpgradeBtn::SetBadge);
}

void HangarUpgradeBtn::Refresh() {
    const Season& record = HangarManager::CurrentRecord();
    const auto sold = std::ranges::count_if(_steps, [&](const HangarStep& step) { return step.IsSold(record); });
    // A root is reachable when all those before it are owned. With 2 roots owned, indexes 0, 1 and
    // 2 can be tapped and index 3 is a silhouette.
    SetReachable(Index <= SizeOf(record.HangarTurrets.ValueOr(_item->Name(), {})));
    SetProgress(_steps.empty() ? 0 : static_cast<float>(sold) / static_cast<float>(_steps.size()));
    _warningIcon->SetActive(IsLackingForLevel());
}

void HangarUpgradeBtn::SetReachable(bool isReachable) {
    _img->SetColor(isReachable ? Colors::kWhite : kSilhouette);
    _btn->SetInteractable(isReachable);
    _progressBack->SetActive(isReachable);
    _backImg->SetPicture(isReachable ? lightBack : darkBack);
}

// Picks the colour by how full the bar is. With 4 colours, a fill of 0.5 gives shade 2, and a full
// bar would give 4, so it is capped at 3. The colour list must not be empty, and the other two
// must be at least as long, or at() throws.
void HangarUpgradeBtn::SetProgress(float fill) {
    const int colors = SizeOf(allProgressColors);
    const int shade = std::min(FloorToInt(fill * static_cast<float>(colors)), colors - 1);
    _progress->SetFill(fill);
    _progress->SetColor(allProgressColors.at(shade));
    progressGradiant->SetFill(fill);
    progressGradiant->SetColor(allProgressColorsLight.at(shade));
    _progressBack->SetColor(allProgressColorsBack.at(shade));
}

// The warning belongs to the level summary: it appears only while that pop-up is showing, and only
// on roots listed in the turret's minimum upgrades.
bool HangarUpgradeBtn::IsLackingForLevel() const {
    return _type == HangarItemType::Turret && UIManager::IsShowingUI(ScreenIds::UILevelSummaryPopUp) &&
           std::ranges::count(UpgradeManager::CalculateTurretMinimumUpgrade(_item->Name()), Index) > 0;
}

void HangarUpgradeBtn::SetBadge() {
    _badge->SetActive(_type == HangarItemType::Turret ? NotificationBadgeCalculator::IsRootMarked(_item->Name(), Index)
                                                      : NotificationBadgeCalculator::IsPowerUpMarked(_item->Name()));
}

void HangarUpgradeBtn::OnClicked() {
    HnagerBtnBase::OnClicked();
    if (_type == HangarItemType::Turret) {
        HangarManager::SelectHangarUpgrade(_item->TurretSO(), &_item->Upgrades.at(Index), nullptr, Index);
    } else {
        HangarManager::SelectHangarUpgrade(nullptr, nullptr, _item, Index);
    }
    // The selection is made first, so HangarManager already knows the upgrade when the screen lays
    // out its cards.
    _onSelect(_steps);
}

}  // namespace redoubt
