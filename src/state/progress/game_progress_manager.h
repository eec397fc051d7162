#pragma once

#include "app/boot/base_initializer.h"
#include "state/progress/game_progress_system.h"

namespace redoubt {

/// The game's door to progress: all of `GameProgressSystem`, and the money and hangar of the record that is being
/// played. The caller saves after a change. A change without such a record, or of an item that its hangar does not
/// have, throws.
class GameProgressManager : public Manager<GameProgressManager>, public GameProgressSystem {
public:
    /// Both are 0 without a record.
    static int CurrentMoney();
    static int CurrentSpentMonet();
    static void AddMoney(int value);
    static void AddSpentMoney(int value);

    static const std::vector<uint8_t>& CurrentSeasonLevelStars();
    /// Passes every level with all its stars.
    static void SetCurrentSeasonAllStar();

    static OrderedMap<std::string, std::vector<int>>& GetCurrentHangarTurrets();
    static OrderedMap<std::string, int>& GetCurrentHangarPowerUps();
    static bool IsHangarTurretExist(std::string_view key);
    /// Empty for an unknown turret.
    static std::vector<int> GetHangarTurretUpgrades(std::string_view key);
    /// -1 for an unknown power-up.
    static int GetHangarPowerUpUpgrades(std::string_view key);

    /// In the conveyor mode this also unlocks the turret's next card.
    static void BuyTurretUpgrade(std::string_view key);
    static void BuyTurretUpgrade(std::string_view key, Season& record);
    static void SellTurretUpgrade(std::string_view key);
    static void BuyTurretSubUpgrade(std::string_view key, int index);
    static void SellTurretSubUpgrade(std::string_view key, int index);
    static void BuyPowerUpUpgrade(std::string_view key);
    static void SellPowerUpUpgrade(std::string_view key);
};

}  // namespace redoubt
