#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/analytics/analytics.h"

/// The one place where the game tells analytics what the player does. Each event goes to the backend's analytics and
/// into the queue for our own server. Fixed names for `Log` and `LogState` are in log_keys.h.
namespace redoubt::LogManager {

void Log(std::string_view name);
void LogState(std::string_view eventName, std::string_view state);

// Entering and leaving a level.
void EnterLevel(std::string_view levelName);
/// Sends nothing in the train race, whose map reports with `TrainLevelStarted`.
void PlayLevel();
void TrainLevelStarted(int levelIndex);
void PlayConveyorLiveOps();
void LevelEnd(std::string_view result);
void ExitLevel(std::string_view level);
void EndlessLevelEnd();
void ConveyorModeLevelEnd();

/// The wave being played, from 0, or none outside a match. The match gives it, since analytics knows nothing of it.
void SetWaveSource(std::function<std::optional<int>()> source);

// In a match. These add the current level and wave themselves.
void GameOver();
void Revive();
void ResetLevel();
void SurrenderLevel();
void SaveWave();
void LoadWave();
void RechargePowerup(std::string_view powerup);
void UseExtraPower(std::string_view extraPowerName);

// Progress.
void LevelStars(int stars);
/// For the first time that a level is passed.
void LevelVictory(int stars);
/// For when a season has been added: it reports the one before.
void SeasonFinished();
/// Sends nothing unless the current season has all its stars.
void SeasonFullStar();
void EnterEvent(int eventId);
void EventMilestone(int value);
void ConveyorLiveOpsMilestone(int value);
void TutorialStep(std::string_view id, int currentSequenceTutorialIndex);
void TutorialSkipped(std::string_view id);

// Menus, links and notices.
void EnteringPage(std::string_view pageName);
void LogDeepLink(std::string_view id);
void LocalNotification(int id);
void PushNotification(std::string_view id);
void Rate(bool submitted, int score);

// Money.
void RewardedAd(std::string_view reward, std::string_view levelName, std::string_view waveName);
void InterAd();
void LogAddTower(std::string_view name);
/// Call it before the purchase is counted; it sends nothing after the first.
void FirstPurchase();
void Purchase(std::string_view productName);
void PurchaseDetails(const PurchasedProduct& product);
void TrainTicketPurchased(std::string_view pid);
void NewResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount, std::string_view itemType);
void EndlessUpgradeCash(int cashAmount);
void EndlessUpgradeToken(int tokenAmount);

void SetUserProperty(std::string_view key, std::string_view value);
void SetPurchaseCountUserProperty();

}  // namespace redoubt::LogManager
