#pragma once

#include <string>

namespace redoubt {

class TurretLogic;

/// A timed state of a turret; see `TurretLogic::addEffect`.
class TurretEffect {
public:
    virtual ~TurretEffect() = default;

    virtual void Tick() { --lifeTime; }
    virtual void onSetup() {}
    /// It has left the turret's list by then.
    virtual void onEnd() {}

    std::string id;
    /// Ticks left.
    int lifeTime = 0;
    /// Its owner.
    TurretLogic* turret = nullptr;
};

/// A stun. The turret wakes when the last of its stuns ends.
class DeactiveEffectTower : public TurretEffect {
public:
    void onSetup() override;
    void onEnd() override;
};

}  // namespace redoubt
