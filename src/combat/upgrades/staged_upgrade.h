#pragma once

#include "combat/upgrades/base_turret_upgrade.h"

namespace redoubt {

class WorldLabel;

/// The upgrades of a turret that takes its numbers from its tables and has a picture for each stage. A stage is a
/// level, or in endless ten of them.
class StagedUpgrade : public BaseTurretUpgrade {
public:
    void Init() final;
    void Upgrade() final;

    void Describe(Fields& fields) override;

protected:
    /// Sets the numbers of the present `Level`, and what else belongs to the stage.
    virtual void Levelup(int stage) = 0;

private:
    void EnterLevel();
    void ApplyRouges();

    Ref<Object> endlessLevelIndicator;
    Ref<WorldLabel> endlessLevel;
};

}  // namespace redoubt
