#pragma once

#include "combat/markers/target_marker.h"
#include "engine/assets/asset.h"
#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "level/board/base_cell.h"

namespace redoubt {

struct PowerUpSO;

/// Places the power-up of one of the level's slots on its cell.
class NormalPowerPointer : public TargetMarker {
public:
    /// A tutorial's marker takes no taps: only `Act(true)` uses it.
    void Init(Ref<BaseCell> targetCell, int powerNumber, const Picture& myIcon, bool isTutorial);
    void Act(bool force);
    void Create(Asset<PowerUpSO> config);

    void Describe(Fields& fields) override;

private:
    void OnChosen() override { Act(false); }

    Sound soundEffectStringKey;
    /// Its first use only picks a turret up, which costs no charge.
    bool isMove = false;
    Ref<BaseCell> TargetCell;
    int myPowerNumberToSpawn = 0;
};

}  // namespace redoubt
