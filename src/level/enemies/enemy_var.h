#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/inline_list.h"
#include "base/ref.h"
#include "level/damage/status_effects.h"
#include "records/enemy_type.h"

namespace redoubt {

class EnemyAbility;
class EnemyRender;

/// One enemy in the simulation. Whoever aims at it keeps a `shared_ptr`, which stays readable after the enemy has left
/// the board: a bullet flies on to where it fell. It begins a line of memory, so that what every tick reads of it,
/// which comes first, fills two lines and never straddles a third.
struct alignas(64) EnemyVar {
    /// A new record, in memory kept for records, so that those made one after another lie together and a pass
    /// over the enemies reads from few pages.
    static std::shared_ptr<EnemyVar> Make();

    EnemyVar();
    EnemyVar(const EnemyVar&) = delete;
    EnemyVar& operator=(const EnemyVar&) = delete;
    ~EnemyVar();

    /// False once it has been removed. One without health is listed until the next step of the simulation.
    bool IsListed() const { return listIndex >= 0; }
    bool IsInTunnel() const { return TunnelIndex >= 0; }
    bool IsOnBridge() const { return BridgeIndex >= 0; }
    EnemyType Type() const { return static_cast<EnemyType>(typeIndex); }

    /// For the duel's snapshot dumps.
    std::string toString() const;

    // What every tick reads of every enemy.

    Vec2 pos{};
    /// The unit direction of its last step.
    Vec2 dir{};
    /// Between these lengths of path travelled (`PathLength` less `priority`) it can neither enter nor leave a tunnel
    /// or a bridge, so that the tick need not look at them. Empty until worked out.
    float quietFrom = 0;
    float quietTo = 0;
    /// The length of path still ahead of it: the lowest is the nearest to the base.
    float priority = 0;
    /// Less `priority`, it is how far along its path the enemy is.
    float PathLength = 0;
    /// The fraction of its speed that it has lost.
    float slowDown = 0;
    float health = 0;

    int typeIndex = 0;
    /// Of its next point, in `EnemyECS::wayPoints`.
    int pointIndex = 0;
    /// Its path's place in `Waypoint::Waypoints`, not the path's id.
    int wayPointIndex = 0;
    /// Its place in its side's list, which changes as others leave.
    int listIndex = -1;
    /// The entries of the layout's lists that it is in or on.
    int TunnelIndex = -1;
    int BridgeIndex = -1;

    /// The burning road: ticks left, and damage per tick.
    int FireExtraPowerDuration = 0;
    float FireExtraPowerDamage = 0;

    /// False on the duel opponent's board.
    bool isPlayer1 = true;
    /// Counts the blows it has taken, round and round, so that its view can show a new one without the blow touching
    /// the view.
    uint16_t blows = 0;
    /// The time warp that holds it, by its `FrameDependent::index`.
    int slowDownIndex = -1;

    std::vector<std::unique_ptr<EnemyAbility>> abilities;
    /// Tar, a stun and two fires fit in the record itself, where the tick finds them without another trip to memory.
    InlineList<EnemyEffect, 4> effects;
    /// Empty in a scene without an `EnemyRenderManager`, and after its removal.
    Ref<EnemyRender> Go;

    // What only some ticks read.

    float maxHealth = 0;
    /// The attack of the wave that it counts towards.
    int indexMiniWave = 0;
    /// Never given to another enemy.
    int fixedIndex = 0;
    uint32_t spawnedFrame = 0;
};

}  // namespace redoubt
