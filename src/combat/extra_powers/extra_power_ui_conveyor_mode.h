#pragma once

#include "combat/extra_powers/folding_bar.h"
#include "engine/assets/template.h"
#include "engine/ui/image.h"

namespace redoubt {

class ConveyorItemInBag;

/// The bag: the cards that the player has saved up for the conveyor or the endless mode.
class ExtraPowerUiConveyorMode : public FoldingBar {
public:
    static inline Ref<ExtraPowerUiConveyorMode> Instance;

    /// Fills it from the record.
    void Init();
    /// Folds it, and keeps it shut for that many ticks.
    void SetTimer(int cooldown);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStart() override { Init(); }
    void Tick() override;

private:
    bool IsLocked() const override { return _timer < _coolDownTick; }
    float OpenedToggleScale() const override { return 1; }
    void OnFolded() override;
    void ShowLock();

    Template<ConveyorItemInBag> _itemTemplate;
    Ref<Image> myTimerImage;
    int _coolDownTick = 0;
    int _timer = 0;
};

}  // namespace redoubt
