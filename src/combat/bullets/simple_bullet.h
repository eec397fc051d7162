#pragma once

#include "combat/bullets/base_bullet.h"

namespace redoubt {

/// A shot that chases one target and hurts nothing else.
class SimpleBullet : public BaseBullet {
public:
    static inline List simpleBullets;
    static void beforeSync() { AllBackToStack(simpleBullets); }

    SimpleBullet() : BaseBullet(&simpleBullets) {}

    void Describe(Fields& fields) override;
    void Tick() override;

protected:
    explicit SimpleBullet(List& kindList) : BaseBullet(&kindList) {}

    void Launch(const TurretData& data) override { LeaveMuzzle(data); }
    /// After the direct hit.
    virtual void Burst() { _hit.Show(_pos); }

private:
    bool IsAlwaysListed() const override { return false; }

    /// Cells a second.
    float Speed = 10;
};

/// A chasing shot that ends in a blast, which its target takes on top of the direct hit.
class ShockwaveBullet : public SimpleBullet {
public:
    static inline List simpleBullets;
    static void beforeSync() { AllBackToStack(simpleBullets); }

    ShockwaveBullet() : SimpleBullet(simpleBullets) {}

private:
    void Launch(const TurretData& data) override;
    void Burst() override;

    /// The blast's radius; its effect is drawn for a radius of one cell.
    float _aoe = 0;
    float _aoeDamage = 0;
};

}  // namespace redoubt
