#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Animator;
class Image;
class Label;

/// The player's counters at the top of the screen: hearts, money and wave. The match and the wave spawner push their
/// values in. A live event puts its own objective in place of the hearts, or beside them.
class LevelStatusUI : public Component {
public:
    static inline Ref<LevelStatusUI> Instance;

    void UpdateHeart(int count);
    void UpdateMoney(int count);
    /// Counted from 1. An endless run shows no total.
    void UpdateWave(int current, int max);
    void UpdateKillCount();
    void UpdateHiddenObjectCount();

    /// These two make the heart and the wave's flag throb.
    void HealthLoss();
    void WavePlus();

    /// The next tap of a developer's shortcut, from a `HiddenTapTarget`. Nothing without the `developer` setting.
    void DFJGKDFJGFF(int value);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnStart() override;

private:
    void ShowEventObjective();

    Ref<Object> Heart;
    Ref<Image> KillIcon;
    Ref<Label> HeartTxt;
    Ref<Label> MoneyTxt;
    Ref<Label> WaveTxt;
    Ref<Object> _hiddenObjects;
    Ref<Image> _conveyorHiddentObjectImage;
    Ref<Label> _conveyorHiddentObjectCount;
    Ref<Object> healthImageRect;
    Ref<Object> waveImageRect;
    /// Tells the player's counters from the opponent's.
    Ref<Object> Bg;
    /// Reddens the edges of the screen.
    Ref<Animator> _hurt;

    Task _heartPulse;
    Task _wavePulse;
    std::vector<int> VNJSDIKFJMID;
};

}  // namespace redoubt
