#pragma once

#include <deque>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "level/clock/frame_dependent.h"
#include "level/match/opponent.h"

namespace redoubt {

class EmptyCell;
class EnemySignController;
class TurretCell;
struct PowerUpSO;
struct TurretSO;

/// Whether the bot's defence holds, so that its money is saved for attacks, or has to grow.
enum class MachineState { save, spend };

/// The kinds that the bot builds, as places in `AI::turrets`.
enum class Towers { Mg, Cannon, Sniper };

/// The bot that plays the lower half of a duel's board. It defends its own road for as long as it foresees a leak, and
/// otherwise builds next to the player's turrets to shoot them down. The match runs at double speed while it exists.
class AI : public FrameDependent, public Opponent {
public:
    /// Only while a duel against the bot runs.
    static inline Ref<AI> Instance;

    AI();

    MachineState state = MachineState::spend;
    /// The kinds that the defence still wants.
    std::deque<Towers> towerQueue;

    /// Both sides may build on the whole board.
    bool isAttack = false;
    /// The turrets that it has sent to attack, and the sum of their levels. At the limit it does nothing more.
    std::vector<Ref<TurretCell>> attackList;
    int attackCount = 0;
    int attackLimit = 0;
    /// The player's rating when the duel began.
    int ratingAtStart = 0;
    /// Ticks until its next decision, and between two.
    int attackTimer = 0;
    int attackCooldown = 0;

    /// Foresees whether its turrets will hold its present wave, and plans accordingly.
    void CheckFutureOnWaveSimple(int waveIndex);
    /// One attempt to buy what the defence wants.
    void SpendMoney();
    /// Upgrades an attacker, or builds one near the player's most threatening turret.
    void Attack(Towers tower);
    /// Sells the attackers that have nobody left to fight.
    void SellAttack();
    /// Works out what a turret on the cell would cover, and whose fire the cell lies under.
    void Survey(EmptyCell& cell) const;

    void OnCellPlaced(EmptyCell& cell) override;
    /// Takes an attacker out of its plans, and foresees its defence anew.
    void OnTurretLeft(TurretCell& turret) override;
    /// Its half until the attack phase.
    bool IsClosedToPlayer(const EmptyCell& cell) const override;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnStart() override;
    void FrameUpdate() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    void SurveyBoard() const;
    void checkForAttack(int waveIndex);
    void addtoMMR();
    void Repair();
    void GiveLastChance(bool isPlayer1, bool& isAvailable) const;
    void Teleport();
    void Decide();
    void PayIncome();

    void fillQueue();
    void CreateOrUpgrade(Towers tower);
    Ref<TurretCell> BestToUpgrade(Towers tower) const;
    std::vector<Ref<EmptyCell>> BestDefencePlaces(Towers tower) const;

    void setPointer();
    Ref<TurretCell> AttackTarget() const;

    Asset<TurretSO> KindOf(Towers tower) const { return turrets.at(static_cast<size_t>(tower)); }
    /// The reach of a new turret of that kind.
    float ReachOf(Towers tower) const;
    /// Whether its hangar has a further level for the turret.
    static bool MayUpgrade(const TurretCell& turret);
    // Through the cell menus, which are left as the player had them.
    Ref<TurretCell> Build(Towers tower, Ref<EmptyCell> cell) const;
    static void Upgrade(const TurretCell& turret);
    static void Sell(const TurretCell& turret);

    std::vector<Asset<TurretSO>> turrets;
    /// The power-up by which it sends an escaping enemy back to the start of its road.
    Asset<PowerUpSO> _portal;
    /// Where its enemies enter. Its first turrets keep away from there.
    Ref<Object> startingPos;
    /// Shades its half until the attack phase.
    Ref<Object> _zoneIndicator;
    Template<EnemySignController> _attackSign;
    int baseMoneyToStartAttack = 0;
    bool isGoldPerSecActive = false;
    int goldPerSec = 0;
    int lastChanceGold = 0;

    // In ticks.
    static constexpr int pointerCooldown = 100;
    static constexpr int createCooldown = 100;
    int pointerTimer = 0;
    int createTimer = 0;
    int goldTimer = 0;
    int tickCounter = 0;
    int timerRepair = 0;
    int ColdownTick = 0;

    /// An enemy with no more than this much road left is sent back.
    float teleportThrashold = 0;
    /// 0 lets the next attacker be a sniper.
    int attackRandom = 0;
    bool isLastChanceActivate = true;
    bool isLastChanceActivate2 = true;
    bool isFirstFrame = true;
    bool _hasLost = false;
};

}  // namespace redoubt
