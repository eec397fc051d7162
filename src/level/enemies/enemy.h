#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "level/clock/frame_dependent.h"

namespace redoubt {

class DeathParticle;
class Waypoint;

/// An enemy that is an object of the scene, with an `EnemyMovement` and an `EnemyDamageable` beside it. Waves never
/// send one: theirs are the records of `EnemyECS`.
class Enemy : public FrameDependent {
public:
    static inline Signal<> OnEnemyDeath;

    /// How far it has walked.
    float Priority = 0;

    /// Deactivates it, with a death effect unless it has reached the base.
    void Die(bool reachedEnd);

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    Template<redoubt::DeathParticle> DeathParticle;
    Vec2 lastPos{};
};

struct EnemyList {
    /// The active ones.
    static inline std::vector<Ref<Enemy>> enemies;
};

/// Walks an `Enemy` along a path, at whose end it costs a heart.
class EnemyMovement : public FrameDependent {
public:
    /// Cells per second, and the fraction of that which it has lost.
    float MoveSpeed = 1;
    float _slowDownPercent = 0;

    /// Puts it on the path's first point.
    void Init(Ref<Waypoint> path);

    void Describe(Fields& fields) override;
    void Tick() override;
    void FrameUpdate() override;

private:
    void HeadFor(int point);

    Ref<Waypoint> _path;
    int _currentPoint = 1;
    Vec2 _target{};
    Vec2 _pos{};
};

}  // namespace redoubt
