#pragma once

#include <memory>

#include "base/geometry.h"
#include "base/ref.h"

namespace redoubt {

class Fields;
class ITargetable;
struct EnemyVar;

/// A turret's numbers as they stand, and what it aims at. Lengths are cells and whole-number durations are ticks. A
/// bullet copies what it needs at launch.
struct TurretData {
    /// Puts back the numbers that upgrade steps multiply, so that a level's base step reads as absolute values.
    void Init();
    /// Takes the other's numbers, except for `AoeDamage` and the sector.
    void copyFrom(const TurretData& other);
    void Describe(Fields& fields);

    /// False on the duel opponent's board.
    bool IsPlayer1 = true;
    /// An enemy, or else an obstacle or a flying carrier; never both.
    std::shared_ptr<EnemyVar> TargetIndex;
    Ref<ITargetable> Target;
    /// Where the present shot leaves the barrel.
    Vec2 Pos{};
    /// The picture stage, 0 to 2, by which a bullet chooses its look.
    int RocketLevel = 0;

    float Damage = 1;
    /// Seconds between shots.
    float FireRate = 1;
    float Radius = 1;
    float InnerRadius = 0;
    /// The bearings that a `ShooterWithAngle` watches, anticlockwise.
    float startAngle = 0;
    float endAngle = 360;

    /// The hits of a piercing or chaining shot, and the factor on its damage from one to the next.
    int TargetCount = 0;
    float PenetrateDamageReduction = 1;
    int StunDuration = 0;

    float ExplosionRange = 1;
    float AoeDamage = 1;

    /// The fraction of speed that tar or a time warp takes away.
    float SlowDownPercent = 1;
    int SlowDownDuration = 0;
    /// Of a tar puddle.
    int LifeTime = 0;

    /// The whole opening of a flame's cone, and how long what it touches burns on.
    float ArcAngle = 0;
    int Duration = 0;
    /// The fire of burning tar.
    float DamagePerSec = 0;
    int Duration2 = 0;

    /// The factor that a radar puts on the reach of its neighbours.
    float Influance = 1;
};

}  // namespace redoubt
