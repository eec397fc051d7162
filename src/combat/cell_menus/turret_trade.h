#pragma once

namespace redoubt {

class BaseTurretUpgrade;
struct LimitationInfo;
struct TurretSO;

/// The rules of building, upgrading and selling. The cell menus show them.
namespace TurretTrade {

bool IsEndless();
/// Turrets come from cards there, and are never sold.
bool IsConveyor();

/// Whether the level lets the player build that kind at all.
bool IsOffered(const LimitationInfo& limit);
/// As many of the kind stand as the level allows. Those that an extra power has put there do not count.
bool IsAtCap(const TurretSO& turret, const LimitationInfo& limit);

enum class NextLevel { ForSale, Max, LockedByLevel };
NextLevel NextLevelOf(const BaseTurretUpgrade& turret);

/// How many upgrades at that price the money buys.
int AffordableUpgrades(int money, int value, int levelsLeft);

/// Three quarters of what was paid. An endless turret cost twice its `value` to build.
int Refund(int value, int level, bool isEndless);
/// Against the duel bot it shrinks with the turret's health.
int RefundOf(const BaseTurretUpgrade& turret);

}  // namespace TurretTrade

}  // namespace redoubt
