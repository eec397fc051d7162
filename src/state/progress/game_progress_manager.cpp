/*
 * Reads and changes the money and hangar of the record in play. Apart from the overload that is
 * handed a record, the methods look it up anew at each call, so a switch of mode redirects them. A
 * turret is a list with one number for each root upgrade, counting its sub-upgrades, and a
 * power-up is a single number. Buying and selling change the hangar alone; no money is charged
 * here.
 */
#include "state/progress/game_progress_manager.h"

#include "app/game/game_manager.h"
#include "base/numbers.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

constexpr int kBeyondLastEndlessLevel = 100;

/// The cards that a turret's second and third root upgrades unlock in the conveyor mode.
struct CardUnlock {
    std::string_view turret;
    ItemType second;
    ItemType third;
};

constexpr CardUnlock kCardUnlocks[] = {
    {"MG", ItemType::MG2, ItemType::MG3},
    {"Cannon", ItemType::Cannon2, ItemType::Cannon3},
    {"Sniper", ItemType::Sniper2, ItemType::Sniper3},
    {"TimeWarping", ItemType::TimeWarping2, ItemType::TimeWarping3},
    {"Radar", ItemType::Radar2, ItemType::Radar3},
};

}  // namespace

REGISTER_COMPONENT(GameProgressManager);

int GameProgressManager::CurrentMoney() {
    const Season* season = CurrentSeason();
    return season != nullptr ? season->Money : 0;
}

int GameProgressManager::CurrentSpentMonet() {
    const Season* season = CurrentSeason();
    return season != nullptr ? season->SpentMoney : 0;
}

void GameProgressManager::AddMoney(int value) {
    AddTo(RequiredSeason().Money, value);
}

void GameProgressManager::AddSpentMoney(int value) {
    AddTo(RequiredSeason().SpentMoney, value);
}

const std::vector<uint8_t>& GameProgressManager::CurrentSeasonLevelStars() {
    return RequiredSeason().LevelStars;
}

void GameProgressManager::SetCurrentSeasonAllStar() {
    RequiredSeason().LevelStars.assign(Season::kLevelCount, Season::kMostStars);
    // Endless progress is moved separately from the stars, through `GameStateManager`.
    if (GameManager::CurrentContentMode() == ContentMode::Endless) {
        GameStateManager::ProgressEndlessLevel(kBeyondLastEndlessLevel);
    }
}

// This is the record's own map, not a copy, so a change made through it changes the record.
OrderedMap<std::string, std::vector<int>>& GameProgressManager::GetCurrentHangarTurrets() {
    return RequiredSeason().HangarTurrets;
}

OrderedMap<std::string, int>& GameProgressManager::GetCurrentHangarPowerUps() {
    return RequiredSeason().HangarPowerUps;
}

bool GameProgressManager::IsHangarTurretExist(std::string_view key) {
    return GetCurrentHangarTurrets().Contains(key);
}

std::vector<int> GameProgressManager::GetHangarTurretUpgrades(std::string_view key) {
    return GetCurrentHangarTurrets().ValueOr(key, {});
}

// The -1 keeps an unknown power-up apart from one that the hangar has without upgrades, which is
// 0.
int GameProgressManager::GetHangarPowerUpUpgrades(std::string_view key) {
    return GetCurrentHangarPowerUps().ValueOr(key, -1);
}

void GameProgressManager::BuyTurretUpgrade(std::string_view key) {
    BuyTurretUpgrade(key, RequiredSeason());
}

void GameProgressManager::BuyTurretUpgrade(std::string_view key, Season& record) {
    std::vector<int>& roots = record.HangarTurrets.At(key);
    roots.push_back(0);
    // Compared by address, so only the player's own conveyor record unlocks cards. When there is
    // none, `Get` gives null, which the address of `record` never equals.
    if (&record != GameStateManager::State->ConveyorMode.Get()) return;
    const auto* unlock = std::ranges::find(kCardUnlocks, key, &CardUnlock::turret);
    if (unlock == std::end(kCardUnlocks)) return;
    // The size already counts the root just added: going from one root to two unlocks `second`,
    // and from two to three `third`. For MG that is MG2, then MG3.
    GameStateManager::AddToUnlockConveyorMode(roots.size() == 2 ? unlock->second : unlock->third);
}

// Buying adds a root at the back, while selling takes the front one along with its sub-upgrades.
// The others move down one index: {2, 0} becomes {0}.
void GameProgressManager::SellTurretUpgrade(std::string_view key) {
    std::vector<int>& roots = GetCurrentHangarTurrets().At(key);
    if (roots.empty()) throw std::out_of_range("the turret has no upgrade to sell");
    roots.erase(roots.begin());
}

// Both lookups throw instead of creating an entry, so only a root that has been bought can be
// raised.
void GameProgressManager::BuyTurretSubUpgrade(std::string_view key, int index) {
    ++GetCurrentHangarTurrets().At(key).at(index);
}

void GameProgressManager::SellTurretSubUpgrade(std::string_view key, int index) {
    --GetCurrentHangarTurrets().At(key).at(index);
}

void GameProgressManager::BuyPowerUpUpgrade(std::string_view key) {
    ++GetCurrentHangarPowerUps().At(key);
}

void GameProgressManager::SellPowerUpUpgrade(std::string_view key) {
    --GetCurrentHangarPowerUps().At(key);
}

}  // namespace redoubt
