/*
 * Builds, totals and describes the player's record. `Describe` lists the fields that go into the
 * save file, in the file's order, so a new field has to be added there as well as to the struct if
 * it is to be kept.
 */
#include "state/record/game_state.h"

#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/duel/duel_season.h"
#include "modes/endless/endless_data.h"
#include "modes/train/train_season.h"

namespace redoubt {

// Defined here because the header only forward-declares the records of the four modes. The
// includes above make those types complete for the `Nullable` fields that hold them.
GameState::GameState() = default;
GameState::~GameState() = default;

// Adds up the campaign's seasons alone, so stars earned in the modes and live events do not count.
// The result is 0 before the first season.
int GameState::CampaignStars() const {
    int stars = 0;
    for (const Season& season : Seasons) stars += season.StarCount();
    return stars;
}

void GameState::Describe(Fields& fields) {
    // `activeOfferPacks` and `ActiveOfferPacks` are separate fields of different types whose names
    // differ only in case, so the keys have to be told apart by case.
    FIELDS(UserID, Version, DefaultInflation, Inflation, Token, PurchasedToken, SpentToken, PurchasedMoney, SpentMoney,
           AllLevelCount, SoftCurrency, HardCurrency, TrainTicket, TimedSalePacksId, TimedSalePacksPopupCount,
           UpdateReward, LastUpdateRewardVersion, Tutorial, HangarTutorial, HangarTutorial2, SaveWaveTutorial,
           ReviewPopup, privacyPolicyScene, IsChangeSeason, MusicVolume, SoundVolume, ReviewPopupCount,
           ReviewPopupIndex, NoAd, UnlimitedSuperTower, LevelSaveWave, LocaleCode, Seasons, StoredWaveStates, EventList,
           Event, CompletedEvents, purchasedPacks, PurchasedOfferPacks, starterPackShowed, packsShowed, ExtraPowers,
           UserAge, InstalledVersions, Duel, Endless, ConveyorMode, duelName, Train, LastConveyorWaveIndex,
           ConveyorLeprechaunCount, isChestGiven, ConveyorVictoryCount, ConveyorLeprechaunAwardsReceivedCount,
           LastConveyorEventID, PurchaseCount, FirstSession, activeOfferPacks, ActiveOfferPacks, SeenTutorials,
           DeliveryTimeStamps, lastOsUptime, OsUptimeReminder, DeliveryNotificationId, isDeliveryUsedAd, TimeDict,
           PiggyBankSoftCurrency, PiggyBankHardCurrency, UnsentPurchases, BatteryCharge, LastTimeBatteryCharged,
           PiggyBankTimerEndTicks, LastTimeAdBatteryCharge, LastTimeAdTicketCharge, LastTimeUnlimitedBatteryCharge,
           DailyRewardDay, DailyRewardAdBonus, DailyRewardFinished, NextDailyRewardTimer, videoAdWatched,
           LastPurchasedProductId, advChestIsEnded, NextAdvChestTimer, loseLevels, isWatchedSeason4Poster, leaderboards,
           MilestoneOfferId, MilestoneOfferItemIndex, TrainModeData, HasSeenTrainModeTutorial, unlockedAvatars,
           isDubleStarterPack, PlayerKey);
}

}  // namespace redoubt
