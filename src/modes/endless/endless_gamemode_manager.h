#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "modes/endless/run/endless_enemy_generator.h"

namespace redoubt {

class Label;
class MapGenerator;
struct EndlessLevel;

/// Leads an endless run: it counts the waves, caps the turrets, and settles the run however the level is left.
class EndlessGamemodeManager : public Component {
public:
    /// Empty in every other kind of level.
    static inline Ref<EndlessGamemodeManager> Instance;
    /// The paths have been rebuilt.
    static inline Signal<> OnMapGenerated;

    /// The waves that have started.
    int endlessWaveIndex = 0;
    int currentTurrets = 0;
    int maxTurrets = 50;

    /// True, and the player is told so, when an endless run has as many turrets as it may.
    static bool RefuseAtCap();

    const EndlessLevel& Level() const;
    void ChangeTurretCount(int change);
    /// Draws the eye to the turret counter.
    void WarningText();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void getMaxTurrets();
    void StartWave();
    void setPortals(const Wave& wave);
    void increaseIndex();
    void setLeaderboard() const;
    void giveRewards() const;

    Ref<MapGenerator> mapGenerator;
    EndlessEnemyGenerator enemyGenerator;
    Ref<Label> limitTurretText;
    std::string portalPoolId;
    std::vector<Ref<Object>> portals;
    int _level = 0;
};

}  // namespace redoubt
