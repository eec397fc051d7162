/*
 * Keeps the shop's side of the player's record: purchases, offer packs, the piggy bank, the
 * advertisement chest and the daily reward. Changes are saved at once, and events fire only after
 * the save. The premium pass is not kept in the record but asked of `IAPManager` at each call, so
 * the perks that depend on it follow it without any update here. The waits for the chest and the
 * daily reward are stored as the up-time tick at which they end.
 */
#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "state/game_state_manager.h"
#include "store/catalogue/iap_manager.h"

namespace redoubt {
namespace {

constexpr int kVipDiscount = 5;

// `type_identity_t` keeps the value out of deduction, so `T` comes from the field alone. That lets
// a plain 0, which is an int, be written to the 64-bit `PiggyBankTimerEndTicks`.
template <class T>
void SetAndSave(T& field, std::type_identity_t<T> value) {
    field = std::move(value);
    GameStateManager::Save();
}

int64_t UpTimeTicksIn(TimeSpan wait) {
    return (DeviceUpTimeManager::Now() + wait).Ticks();
}

bool CanBeBoughtAgain(OfferPackType type) {
    const IAPOfferPackItemData* pack = IAPManager::MainOfferPacks().GetDataFromType(type);
    if (pack == nullptr) throw DataError("the catalogue has no offer pack " + NameOf(type));
    return !pack->OneTimePurchase;
}

void GrantChestReward(const LiveopsReward& reward) {
    const std::string source = "VictoryReward";
    switch (reward.type) {
        case LiveopsRewardType::cash: return GameManager::EarnMoney(reward.Amount, source, {.isPurchased = true});
        case LiveopsRewardType::token: return GameManager::EarnToken(reward.Amount, source, true);
        case LiveopsRewardType::ExtraPowerup: return ExtraPowerManager::AddExtraPower(reward.name, reward.Amount);
        // Nothing is paid out for this type here; `ClaimAdvChest` still returns the reward and
        // starts the next wait.
        case LiveopsRewardType::eventCash: return;
    }
}

}  // namespace

void GameStateManager::IncreasePurchaseCount() {
    ++State->PurchaseCount;
    Save();
}

// Either source is enough, so after `SetNoAd(false)` this still answers true while the pass is
// held.
bool GameStateManager::NoAd() {
    return State->NoAd || IAPManager::IsPremiumPassPurchased();
}

void GameStateManager::SetNoAd(bool noAd) {
    SetAndSave(State->NoAd, noAd);
}

bool GameStateManager::UnlimitedSuperTower() {
    return State->UnlimitedSuperTower;
}

void GameStateManager::SetUnlimitedSuperTower(bool unlimited) {
    SetAndSave(State->UnlimitedSuperTower, unlimited);
}

int GameStateManager::GetShopDiscount() {
    return IAPManager::IsPremiumPassPurchased() ? kVipDiscount : 0;
}

bool GameStateManager::IsSaveWaveFree() {
    return IAPManager::IsPremiumPassPurchased();
}

void GameStateManager::SetLastPurchasedProduct(std::string_view id) {
    SetAndSave(State->LastPurchasedProductId, std::string(id));
}

void GameStateManager::ResetLastPurchasedProduct() {
    SetLastPurchasedProduct("");
}

std::string GameStateManager::GetLastPurchasedProduct() {
    return State->LastPurchasedProductId;
}

void GameStateManager::AddToOfferPackPurchased(OfferPackType type) {
    State->PurchasedOfferPacks.push_back(type);
    Save();
}

// Activating a pack that is already active drops the old entry first, so a type has one entry at
// most and its duration counts afresh from now.
void GameStateManager::AddToActiveOfferPacks(OfferPackType type, int duration) {
    std::erase_if(State->ActiveOfferPacks, [&](const ActiveOfferPack& pack) { return pack.Type == type; });
    State->ActiveOfferPacks.push_back({type, DeviceUpTimeManager::Now().Ticks(), duration});
    Save();
    EventManager::Fire(EventKeys::ON_OFFER_PACK_ACTIVATED);
}

// Forgets the packs that can be bought again and keeps the one-time ones, in both lists. If A is
// one-time and B is not, and both are active and purchased, only A is left in each list.
void GameStateManager::ResetActiveOfferPacks() {
    // On copies, so that an unknown pack leaves the record as it was.
    std::vector<ActiveOfferPack> active = State->ActiveOfferPacks;
    std::vector<OfferPackType> purchased = State->PurchasedOfferPacks;
    std::erase_if(active, [](const ActiveOfferPack& pack) { return CanBeBoughtAgain(pack.Type); });
    std::erase_if(purchased, CanBeBoughtAgain);
    State->ActiveOfferPacks = std::move(active);
    State->PurchasedOfferPacks = std::move(purchased);
    Save();
}

void GameStateManager::AddPiggyBankSoftCurrency(int amount) {
    State->PiggyBankSoftCurrency += amount;
    Save();
}

void GameStateManager::AddPiggyBankHardCurrency(int amount) {
    State->PiggyBankHardCurrency += amount;
    Save();
}

int GameStateManager::GetPiggyBankSoftCurrency() {
    return State->PiggyBankSoftCurrency;
}

int GameStateManager::GetPiggyBankHardCurrency() {
    return State->PiggyBankHardCurrency;
}

void GameStateManager::SetPiggyBankTimerEndTime(DateTime endTime) {
    SetAndSave(State->PiggyBankTimerEndTicks, endTime.Ticks());
}

// Zero, the field's default and the value that `ResetPiggyBankTimerEndTime` writes, stands for no
// timer and gives an empty result.
std::optional<DateTime> GameStateManager::GetPiggyBankTimerEndTime() {
    const int64_t ticks = State->PiggyBankTimerEndTicks;
    return ticks > 0 ? std::optional(DateTime(ticks)) : std::nullopt;
}

void GameStateManager::ResetPiggyBankTimerEndTime() {
    SetAndSave(State->PiggyBankTimerEndTicks, 0);
}

void GameStateManager::SetTimedSalePacksId(int64_t value) {
    SetAndSave(State->TimedSalePacksId, value);
}

int64_t GameStateManager::GetTimedSalePacksId() {
    return State->TimedSalePacksId;
}

void GameStateManager::SetTimedSalePacksPopupCount(int value) {
    SetAndSave(State->TimedSalePacksPopupCount, value);
}

int GameStateManager::GetTimedSalePacksPopupCount() {
    return State->TimedSalePacksPopupCount;
}

void GameStateManager::IncreaseVideoWatched() {
    ++State->videoAdWatched;
    Save();
}

// The reward is granted first. Then the watched count returns to 0, the chest is marked as ended
// and the next one is timed: with `hoursToRecover` at 4, for four hours from now. All of this is
// saved before the event fires, so a listener reads the new state.
LiveopsReward GameStateManager::ClaimAdvChest() {
    const IAPAdvChestData& chest = IAPManager::AdvChestSetting();
    LiveopsReward reward = Utilities::SelectReward(chest.rewards);
    GrantChestReward(reward);
    State->videoAdWatched = 0;
    State->advChestIsEnded = true;
    State->NextAdvChestTimer = UpTimeTicksIn(TimeSpan::FromHours(chest.hoursToRecover));
    Save();
    EventManager::Fire(EventKeys::ON_STORE_DATA_CHANGED);
    if (UIManager::IsShowingUI(ScreenIds::AdChest)) UIManager::ClosePanel(ScreenIds::AdChest);
    return reward;
}

// Clears only the flag. The claim has already reset the watched count, and the old timer value
// stays in the record.
void GameStateManager::RefreshAdvChest() {
    SetAndSave(State->advChestIsEnded, false);
}

// A main claim moves to the next day, starts a one-day wait and clears the bonus flag; a bonus
// claim only sets the flag. From day 2, a main claim gives day 3 with the flag clear, and a bonus
// claim after it leaves day 3 with the flag set.
void GameStateManager::ClaimDailyReward(bool mainReward) {
    State->DailyRewardAdBonus = !mainReward;
    if (mainReward) {
        ++State->DailyRewardDay;
        State->NextDailyRewardTimer = UpTimeTicksIn(TimeSpan::FromDays(1));
    }
    Save();
}

void GameStateManager::DailyRewardFinished() {
    SetAndSave(State->DailyRewardFinished, true);
}

}  // namespace redoubt
