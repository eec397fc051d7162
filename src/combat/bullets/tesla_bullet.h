#pragma once

#include <vector>

#include "combat/bullets/base_bullet.h"
#include "combat/bullets/lightning.h"

namespace redoubt {

/// A chain of lightning. Step by step it hurts and stuns the enemy that its newest arc has reached and leaps on to the
/// nearest that it has not struck yet, weaker each time. It has no picture but its arcs.
class TeslaBullet : public BaseBullet {
public:
    /// Only stops the chain, whose arcs are then seen for at least `timeBeforeCancel`.
    void BackToStack() override { deactivated = true; }

    void Describe(Fields& fields) override;
    void FrameUpdate() override;
    void Tick() override;

private:
    void Launch(const TurretData& data) override;
    void realBackToStack();
    void createLightning(Lightning::End from, Lightning::End to);
    void TickArcs();
    void Strike();
    bool findNextEnemy();
    /// The index of the enemy to leap to, or -1.
    int NearestUnstruck() const;
    void resetTimer();

    /// How far it leaps.
    float _findRadius = 1.5f;
    Template<Lightning> lightningTemplate;
    /// How long an arc is seen.
    float lifeTimeSec = 0.25f;
    float nextTargetTimeSec = 0.06f;
    float timeBeforeCancel = 0.3f;

    /// The next to be hurt.
    std::shared_ptr<EnemyVar> enemy;
    /// By `fixedIndex`.
    std::vector<int> hittedEnemies;
    /// Only those that are still seen.
    std::vector<Ref<Lightning>> lightnings;
    int _damagedCount = 0;
    int _targetCount = 0;
    float _penetrateDamageReduction = 1;
    int stunDuration = 0;
    int nextTargetTimeTick = 0;
    int timeBeforeCancelTick = 0;
    /// It has made its last step; it was told to stop.
    bool finished = false;
    bool deactivated = false;
};

}  // namespace redoubt
