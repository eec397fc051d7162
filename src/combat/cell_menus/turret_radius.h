#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class BaseTurretUpgrade;

/// Shows how far a turret reaches, and the hole in the middle where it can't shoot. A level has two.
class TurretRadius : public Component {
public:
    /// The reach as it is, or would be once the turret is built.
    static TurretRadius& Instance() { return *_instances.at(0); }
    /// The reach after an upgrade.
    static TurretRadius& Instance2() { return *_instances.at(1); }

    void Show(Vec2 pos, float rad, float innerRad);
    void Show(const BaseTurretUpgrade& turret);
    void Hide();

    void Describe(Fields& fields) override;
    void OnCreated() override { _instances.emplace_back(this); }
    void OnDestroyed() override { std::erase(_instances, Ref<TurretRadius>(this)); }

private:
    static inline std::vector<Ref<TurretRadius>> _instances;

    /// Holds both circles, which have a radius of one cell at scale 1.
    Ref<Object> _rings;
    Ref<Object> _visualTransform;
    Ref<Object> _holeVisualTransform;
};

}  // namespace redoubt
