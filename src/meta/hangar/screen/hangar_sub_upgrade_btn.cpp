/*
 * Runs the card for one upgrade step, from showing its price to paying for it and recording it.
 * Setup binds the card to a step, and Refresh then picks the normal, delivery or sold look from
 * the player's record. Both price buttons lead to Purchase, which checks the record again, takes
 * payment, and either grants the step or starts a delivery. A short delay later RefreshHangar
 * makes the active hangar buttons redraw, this card included. The card whose step is next also
 * announces its number, so that the screen can scroll to it.
 */
#include "meta/hangar/screen/hangar_sub_upgrade_btn.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/localization/text_localizer.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "meta/hangar/delivery/delivery_timer.h"
#include "meta/hangar/hangar_manager.h"
#include "meta/hangar/notification_badge_calculator.h"
#include "meta/hangar/upgrade_manager.h"
#include "modes/duel/lobby/duel_menu_manager.h"
#include "state/game_state_manager.h"
#include "store/core/payment.h"

namespace redoubt {

namespace {

constexpr char kAnalyticsName[] = "Upgrade";
constexpr float kRefreshDelaySeconds = 0.1f;

// A group that is active but already marked as seen does not count, so the special tutorial prices
// do not apply when it runs again.
bool IsTutorialRunning(std::string_view group) {
    return TutorialManagerV2::ActiveTutorialGroup() == group &&
           !GameStateManager::State->SeenTutorials.IsGroupTutorialSeen(group);
}

/// The sniper's tutorial makes a gift of it.
bool IsGift(const HangarStep& step) {
    return step.item == "Sniper" && IsTutorialRunning("sniper");
}

/// The old store's tutorial needs the player to run out of money, so this costs all that there is.
bool TakesAllMoney(const HangarStep& step) {
    return step.item == "Cannon" && step.root == 1 && !GameRemoteConfig::IsStoreBranchNew() &&
           IsTutorialRunning("shop-old");
}

// The table entry holds "00" where the level belongs: with an unlock level of 7, "00" becomes "7".
std::string UnlockText(std::string_view key, const HangarStep& step) {
    return Replace(TextLocalizer::GetStringFromMainTable(key), "00", std::to_string(step.info->GetUnlockLevel()));
}

}  // namespace

REGISTER_COMPONENT(HangarSubUpgradeBtn);

void HangarSubUpgradeBtn::Describe(Fields& fields) {
    HnagerBtnBase::Describe(fields);
    FIELDS(_img, _title, _desc, _buttons, _price, priceButtonImage, _priceBtn2, _price2, _deliveryTime);
    FIELDS(_delivery, deliveryTimer, _unlockLevelBtn, _unlockLevel, _lockCover, _soldMark, _animator);
    FIELDS(_fullBtnSprite, _lockedBtnSprite, _soldBtnSprite);
}

// The base connects the main button to OnClicked, which buys at the main price. The second button
// takes the delivery route through the same Purchase.
void HangarSubUpgradeBtn::OnCreated() {
    HnagerBtnBase::OnCreated();
    _priceBtn2->Clicked.Connect(this, [this] { Purchase(true); });
    _delivery->Clicked.Connect(this, &HangarSubUpgradeBtn::OnDeliveryClicked);
}

void HangarSubUpgradeBtn::OnActivated() {
    HnagerBtnBase::OnActivated();
    // A change of balance calls for RefreshBtn only. The full Refresh comes with the hangar-wide
    // event that the base subscribes to.
    EventManager::SubscribeWhileActive(EventKeys::ON_MONEY_CHANGED, this, &HangarSubUpgradeBtn::RefreshBtn);
    EventManager::SubscribeWhileActive(EventKeys::ON_TOKEN_CHANGED, this, &HangarSubUpgradeBtn::RefreshBtn);
}

void HangarSubUpgradeBtn::Setup(const HangarStep& step) {
    _step = step;
    const std::string number = std::to_string(step.number);
    Host().SetName("Step" + number);
    SetTutorialIds("UpgradeBtn" + number, _price->Host());
    _img->SetPicture(step.info->Image);
    _title->SetKey(step.info->Title);
    _desc->SetKey(step.info->Description);
    // The step is captured by copy, because the function may be called after the parameter has
    // gone out of scope.
    _unlockLevel->SetWording([step] { return UnlockText("HANGAR_UNLOCK_LEVEL_MSG", step); });
    _price2->SetText(Payment::PriceText(PriceType::Money, step.info->DeliverySoftCurrency()));
    _deliveryTime->SetKey("HANGAR_DELIVERY_MINUTES", step.info->DeliveryTime());
    // Has to come before Refresh. A step that is already sold gets its mark here, so
    // ChangeStateToSold finds it active and skips the purchase animation. For an unsold step it
    // clears a mark left by the card's previous use.
    _soldMark->SetActive(step.IsSold(HangarManager::CurrentRecord()));
    Refresh();
}

void HangarSubUpgradeBtn::Refresh() {
    const Season& record = HangarManager::CurrentRecord();
    // The normal look is applied first, as it resets what the other two change. The sold state,
    // for instance, relies on it to hide the delivery button and bring back the price buttons.
    ChangeStateToNormal();
    if (_step.IsSold(record)) {
        ChangeStateToSold();
    } else if (IsInDelivery()) {
        ChangeStateToDelivery();
    }
    RefreshBtn();
}

// The cover lies over steps that are neither sold nor next in line. With steps 0 and 1 sold and
// step 2 next, it covers step 3 onwards, and only the card for step 2 fires the event.
void HangarSubUpgradeBtn::RefreshBtn() {
    const Season& record = HangarManager::CurrentRecord();
    _lockCover->SetActive(!_step.IsSold(record) && !_step.IsNext(record));
    if (_step.IsNext(record)) EventManager::Fire(EventKeys::ON_MOVE_SUB_UPGRADE_CONTAINER, _step.number);
}

void HangarSubUpgradeBtn::ChangeStateToNormal() {
    const bool isUnlocked = _step.IsUnlocked(HangarManager::CurrentRecord());
    _unlockLevelBtn->SetActive(!isUnlocked);
    priceButtonImage->SetPicture(isUnlocked ? _fullBtnSprite : _lockedBtnSprite);
    _price->SetText(MainPriceText());
    // The second button offers a token-priced step for money, with a wait for delivery. Any remote
    // value other than "off" leaves it on.
    _priceBtn2->SetActive(_step.info->PriceType == PriceType::Token &&
                          GameRemoteConfig::GetUpgradeLegendaryWithCashValue() != "off");
    _delivery->SetActive(false);
    _buttons->SetActive(true);
}

void HangarSubUpgradeBtn::ChangeStateToDelivery() {
    deliveryTimer->Init(Delivery::Of(_step));
    _delivery->SetActive(true);
    _buttons->SetActive(false);
}

// Runs at every refresh of a sold step, but the animation plays only the first time, when the mark
// is not yet showing.
void HangarSubUpgradeBtn::ChangeStateToSold() {
    priceButtonImage->SetPicture(_soldBtnSprite);
    _price->SetKey("MENU_HANGAR_INSPECTOR_SOLD");
    _priceBtn2->SetActive(false);
    _unlockLevelBtn->SetActive(false);
    if (_soldMark->IsActive()) return;
    _soldMark->SetActive(true);
    _animator->Trigger("Bought");
}

std::string HangarSubUpgradeBtn::MainPriceText() const {
    if (GameRemoteConfig::IsTutorialBranchNew() && _step.number == 0) {
        if (IsGift(_step) && _step.root == 0) return TextLocalizer::GetStringFromMainTable("FREE");
        if (TakesAllMoney(_step)) return std::to_string(GameManager::GetMoney());
    }
    return Payment::PriceText(_step.info->PriceType, _step.info->Price);
}

bool HangarSubUpgradeBtn::IsInDelivery() const {
    // Later steps of the same price have the same key, but what is on its way is always the next one.
    return _step.info->PriceType == PriceType::Token && _step.IsNext(HangarManager::CurrentRecord()) &&
           Delivery::Of(_step).IsRunning();
}

// Shared by both price buttons. A tap on a step that is not next, or is already on its way, is
// dropped without even the click sound. The step is judged by the record and not by the card's
// look, which matters because the look catches up only after the refresh delay.
void HangarSubUpgradeBtn::Purchase(bool byDelivery) {
    const Season& record = HangarManager::CurrentRecord();
    if (!_step.IsNext(record) || IsInDelivery()) return;
    HnagerBtnBase::OnClicked();
    // Unlock levels are not enforced while a duel menu exists.
    if (!DuelMenuManager::Instance && !_step.IsUnlocked(record)) {
        // The dialog gets its own copy of the step, so its text does not change if this card is
        // set up for another one.
        return UIManager::ShowBasicDialog([step = _step] { return UnlockText("HANGAR_UNLOCK_LEVEL_TEXT", step); });
    }

    if (byDelivery) {
        if (!Payment::TryPay(PriceType::Money, _step.info->DeliverySoftCurrency(), kAnalyticsName)) return;
        UpgradeManager::BuySubUpgradeWithDelivery(_step.item, _step.root, _step.info->DeliveryTime());
    } else {
        // Payment comes before the grant, so a refusal leaves the record untouched.
        if (!Pay()) return;
        Grant();
    }
    AudioManager::Play("purchase");
    After(this, kRefreshDelaySeconds, RefreshHangar);
}

// Returns whether the purchase may go ahead, which is not always the same as money having been
// taken. A gift returns true with no charge. When the step takes all the money, the balance is
// read at the tap: a player with 730 is charged 730.
bool HangarSubUpgradeBtn::Pay() const {
    const HangarItemSO::SubUpgrade& info = *_step.info;
    if (info.PriceType == PriceType::Money) {
        if (TakesAllMoney(_step)) return Payment::TryPay(PriceType::Money, GameManager::GetMoney(), kAnalyticsName);
        if (IsGift(_step)) return true;
    }
    return Payment::TryPay(info.PriceType, info.Price, kAnalyticsName);
}

// Step 0 is the root upgrade itself and later numbers are its sub-upgrades. BuyUpgrade is given no
// root, so this depends on Purchase having checked that the step is the next one.
void HangarSubUpgradeBtn::Grant() const {
    if (_step.type == HangarItemType::PowerUp) {
        UpgradeManager::BuyPowerUp(_step.item);
    } else if (_step.number > 0) {
        UpgradeManager::BuySubUpgrade(_step.item, _step.root);
    } else {
        UpgradeManager::BuyUpgrade(_step.item);
    }
}

void HangarSubUpgradeBtn::OnDeliveryClicked() {
    const Delivery delivery = Delivery::Of(_step);
    UIManager::OpenDeliveryDialog(delivery.TokensToFinish(_step.info->BulletToDeliver()), delivery.Key(), this);
}

void HangarSubUpgradeBtn::RefreshHangar() {
    NotificationBadgeCalculator::RefreshIfPresent();
    EventManager::Fire(EventKeys::ON_REFRESH_ALL_HANGAR);
}

}  // namespace redoubt
