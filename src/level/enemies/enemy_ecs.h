#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "level/clock/frame_dependent.h"
#include "level/enemies/enemy_prop.h"
#include "level/enemies/enemy_side.h"

namespace redoubt {

/// An enemy to put on the board.
struct EnemySpawn {
    /// Somewhere along a path.
    struct Place {
        /// Of the point that it walks to first, in `EnemyECS::wayPoints`.
        int pointIndex = 0;
        Vec2 pos{};
        float fixedPriority = 0;
    };

    /// The attack that it counts towards.
    int indexWave = 0;
    EnemyType type{};
    int wayPointIndex = 0;
    /// Taken at once.
    float defaultDamage = 0;
    /// By default the start of its path.
    std::optional<Place> place{};
    int level = 0;
    /// False for the duel bot's board.
    bool isPlayer1 = true;
};

/// The simulation of all enemies in a match: plain records that one pass a tick moves without touching the scene.
/// Weapons read a side's list and act through the operations here, which serve both sides alike. An enemy that runs out
/// of health is paid for and removed at the start of the next step.
class EnemyECS : public FrameDependent {
public:
    /// The player's board, or the duel opponent's.
    static EnemySide& Side(bool isPlayer1) { return _sides[isPlayer1 ? 0 : 1]; }

    static const std::vector<std::shared_ptr<EnemyVar>>& enemyList;
    static const std::vector<std::shared_ptr<EnemyVar>>& enemyList2;
    static Signal<int>& OnWaypointChanged;
    static Signal<int>& OnWaypointChanged2;

    /// By `EnemyType`.
    static inline std::vector<EnemyProp> enemyProps;
    static const EnemyProp& PropOf(const EnemyVar& enemy) { return enemyProps[enemy.typeIndex]; }

    // Paths.

    /// The points of all paths, one path after the other, and where each path ends. They lie in the middle of the road,
    /// half a cell from the corners that a `Waypoint` holds, so an enemy's `pos` is where it is seen.
    static inline std::vector<Vec2> wayPoints;
    static inline std::vector<int> wayPointLastIndex;

    /// Reads the paths, tunnels and bridges again; due whenever they have been rebuilt.
    static void InitWayPoints();
    /// Whether enemies can take it: it exists and has at least two points.
    static bool IsWalkable(int wayPointIndex);
    /// The place of a path's point in `wayPoints`.
    static int GetPointIndex(int wayPointIndex, int pointIndex = 0);
    static Vec2 GetPosition(int pointIndex) { return wayPoints.at(pointIndex); }

    // Coming and going.

    /// The wave has to count it already: see `WaveSpawner::IncreaseRemainingEnemy`.
    static std::shared_ptr<EnemyVar> SpawnEnemy(const EnemySpawn& spawn);
    /// A kill pays, an escape (`reachedEnd`) costs a heart, and a teleport does neither and is not counted off the
    /// wave.
    static void removeEnemy(int removeIndex, bool reachedEnd, bool teleported);
    static void removeEnemy2(int removeIndex, bool reachedEnd, bool teleported);
    /// Blows up the player's enemies without paying for them or counting them off.
    static void removeAllEnemy();
    /// Replaces both boards' enemies with those of a duel snapshot.
    static void Restore(std::vector<std::shared_ptr<EnemyVar>> own, std::vector<std::shared_ptr<EnemyVar>> opponent);

    // Harm.

    /// Negative damage heals, and NaN is ignored. Harmless for one that has left.
    static void TakeDamage(EnemyVar& enemy, float dmg);
    static void TakeDamage(int index, float dmg) { TakeDamage(*enemyList.at(index), dmg); }
    /// Only if the opponent's enemy at that index is still the one meant.
    static void TakeDamage2(int index, float dmg, int fixedIndex);

    /// `addEffect(enemy, TarEffect{0.5f}, ticks, Utilities::TAR_ID)`. One of that id that is there only gets the time.
    static void addEffect(EnemyVar& enemy, const EnemyEffect::Kind& effect, int time, EffectId id);
    template <class Effect>
    static bool SearchEffect(const EnemyVar& enemy) {
        return std::ranges::any_of(enemy.effects,
                                   [](const EnemyEffect& held) { return std::holds_alternative<Effect>(held.kind); });
    }
    /// Sets one of the player's enemies burning for `damage` a tick.
    static void SetFireExtraPower(int index, float damage, int duration);
    /// The time warp's frost; it changes only the look.
    static void ShowFrozen(EnemyVar& enemy, bool isFrozen);

    /// What the player gets for killing one, rogue cards included.
    static int KillReward(EnemyType type);

    /// Reads the catalogue and the paths, and empties both boards.
    static void InitLevel();

    void OnCreated() override;
    /// It joins the clock only when it starts, so as to follow the wave spawner.
    void OnActivated() override {}
    void OnStart() override;
    void OnDestroyed() override;
    void Tick() override;

private:
    static void InitList();
    static void Enlist(std::shared_ptr<EnemyVar> enemy);
    static void Remove(EnemySide& side, int index, bool reachedEnd, bool teleported);
    static void TakeOffBoard(EnemySide& side, EnemyVar& enemy, bool reachedEnd, bool teleported);
    static void RemoveDead(EnemySide& side);
    static void EnemyTick(EnemySide& side, bool isHalted);

    static std::array<EnemySide, 2> _sides;
    /// The next `fixedIndex`.
    static inline int count = 0;
};

}  // namespace redoubt
