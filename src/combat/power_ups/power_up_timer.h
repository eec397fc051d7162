#pragma once

#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "level/clock/frame_dependent.h"

namespace redoubt {

class Button;
class Image;
struct PowerUpSO;
struct PowerupInfo;

/// The tokens that end a charge with `ticksLeft` to go. Each started quarter of a minute counts, and each recharge that
/// was bought in the level makes the next dearer.
int RechargePrice(float ticksLeft, float fullTicks, int basePrice, int recharges);

/// A button of the power-up bar. It charges with the match's clock; a tap selects it once it is charged, and offers a
/// recharge before.
class PowerUpTimer : public FrameDependent {
public:
    /// Charged.
    bool IsActive = false;
    /// Ticks until it is charged.
    float CountDown = 0;
    int RechargeUsedCount = 0;
    /// Selected: its markers or its confirm button are showing.
    bool IsPathCellsActivated = false;
    /// Its markers take no taps.
    bool isTutorial = false;

    void Setup(const PowerupInfo& info);
    void ResetTime();
    void Refresh();
    /// Charges it at once.
    void ActiveMe();

    /// A tap.
    void NewOnClicked();
    /// Selects it, if it is charged.
    void ActiveCells();
    /// Offers the recharge, if it is charging.
    void OnClicked();
    void TurnMeOff();
    /// A hop that draws the eye.
    void MakeMeNotice();
    void OffTutorial() { isTutorial = false; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

private:
    void MarkCells() const;
    void DoExo();
    void OnRecharge();
    void ShowFace();

    int myPowerNumberToSpawn = 0;
    Ref<Button> _button;
    Ref<Image> myButtonImage;
    Ref<Image> _activeImg;
    Ref<Image> _timerImg;
    Ref<Object> lockImage;
    /// The exoergic power-up has no place on the board, so this stands in for its markers.
    Ref<Button> checkObject;
    Ref<Object> closeMePanel;
    Picture unfulSprite, FulSprite, lockSprite, selectedSprite;

    Asset<PowerUpSO> _config;
    /// A full charge, in ticks.
    float ActivateTime = 1;
    int _token = 0;
    bool _isLock = false;
};

}  // namespace redoubt
