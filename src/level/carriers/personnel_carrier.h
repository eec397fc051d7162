#pragma once

#include <vector>

#include "engine/assets/template.h"

namespace redoubt {

class ITargetable;
class PersonnelCarrierCraft;
struct PersonnelCarrierData;

/// Marks the route of a troop carrier in a scene, by three of its children. Left in a running level, it flies
/// in the attack that it names; a level made from a layout has a `PersonnelCarrierSpawner` for that.
class PersonnelCarrier : public Component {
public:
    struct Flying {
        Ref<ITargetable> target;
        float radius = 0;
    };

    /// The carriers on their way in, for the turrets to aim at.
    static inline std::vector<Flying> objs;

    /// The route as a layout stores it.
    PersonnelCarrierData GetData() const;

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    void OnWaveStarted(int waveIndex) const;

    Template<PersonnelCarrierCraft> _craft;
    int WaveIndex = -1;
    int AttackIndex = 0;
    Ref<Object> _startPos;
    /// Its rotation is the way the carrier faces once it has landed.
    Ref<Object> _targetPos;
    Ref<Object> _endPos;
};

}  // namespace redoubt
