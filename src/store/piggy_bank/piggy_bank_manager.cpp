/*
 * Works out the bank's levels, pays them out and times the sale, with the amounts and the end time
 * kept in GameStateManager. Collect and an expired CheckWindow both finish in ResetPiggyBank,
 * which clears the end time so that new days can start.
 */
#include "store/piggy_bank/piggy_bank_manager.h"

#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "platform/desktop/device.h"

namespace redoubt {

PiggyBankManager::Level PiggyBankManager::GetSoftCurrency() {
    return {GameStateManager::GetPiggyBankSoftCurrency(), CommonResourceManager::PiggyBankMaxSoftCurrency()};
}

PiggyBankManager::Level PiggyBankManager::GetHardCurrency() {
    return {GameStateManager::GetPiggyBankHardCurrency(), CommonResourceManager::PiggyBankMaxHardCurrency()};
}

void PiggyBankManager::Collect() {
    // Both payments come before the reset, which takes away the amounts they read.
    GameManager::EarnMoney(GetSoftCurrency().stored, "PiggyBank", {.isPurchased = true});
    GameManager::EarnToken(GetHardCurrency().stored, "PiggyBank");
    ResetPiggyBank();
}

void PiggyBankManager::ResetPiggyBank() {
    AddSoftCurrency(-GetSoftCurrency().stored);
    AddHardCurrency(-GetHardCurrency().stored);
    GameStateManager::ResetPiggyBankTimerEndTime();
}

std::optional<TimeSpan> PiggyBankManager::CheckWindow() {
    constexpr int kDaysToBuy = 3;
    const DateTime now = Device::UtcNow();
    if (!GameStateManager::GetPiggyBankTimerEndTime()) {
        // Shown is capped, so a capacity of 2500 would never start the days, whatever is stored.
        if (GetSoftCurrency().Shown() < kTriggerSoftCurrency) return std::nullopt;
        GameStateManager::SetPiggyBankTimerEndTime(now.AddDays(kDaysToBuy));
    }
    const DateTime end = *GameStateManager::GetPiggyBankTimerEndTime();
    // An end equal to now counts as over.
    if (end > now) return end - now;
    ResetPiggyBank();
    return std::nullopt;
}

}  // namespace redoubt
