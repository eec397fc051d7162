/*
 * Runs one button of the bar from charging through selection to placement. Tick lowers CountDown,
 * and Refresh draws the fill and, at zero, marks the button charged and announces it. A tap on a
 * charged button selects it and puts markers on the cells or shows the confirm button; before
 * that, a tap opens the recharge offer, which ends in OnRecharge and ActiveMe. ResetTime starts
 * the charge again after a placement. Charged and selected are separate states, and ShowFace draws
 * from both along with the lock.
 */
#include "combat/power_ups/power_up_timer.h"

#include <cmath>

#include "app/analytics/log_manager.h"
#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "app/game/content_mode.h"
#include "app/game/game_manager.h"
#include "app/utilities/utilities.h"
#include "base/color.h"
#include "base/numbers.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/power_ups/kinds/move_power_up.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/power_ups/power_ups_manager.h"
#include "combat/turrets/turret_cell.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/board/path_cell.h"
#include "liveops/tutorials/tutorial_event.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "modes/story/story_sequence_manager.h"
#include "records/item_type.h"
#include "records/powerup_info.h"
#include "state/game_state_facade.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

constexpr float kPricedTicks = Utilities::ExactTicks(15);
constexpr float kPriceGrowth = 1.2f;
constexpr float kRestingButtonScale = 0.9f;

Tween Zoom(TweenTarget target, float scale) {
    return Tween::Scale(target, scale, 0.15f).With(Ease::InOutQuad).InRealTime();
}

}  // namespace

REGISTER_COMPONENT(PowerUpTimer);

// With a full charge of 4 priced spans, 1.5 of them left and a base price of 10, the 1.5 rounds up
// to 2 and the price is 2 / 4 * 10 = 5. After one recharge it is 5 * 1.2 = 6, after two 5 * 1.2 *
// 2 = 12: the factor grows with the count and is not compounded. A fraction is dropped at the end.
int RechargePrice(float ticksLeft, float fullTicks, int basePrice, int recharges) {
    float price = std::ceil(ticksLeft / kPricedTicks) / (fullTicks / kPricedTicks) * static_cast<float>(basePrice);
    if (recharges >= 1) price = price * kPriceGrowth * static_cast<float>(recharges);
    return TruncateToInt(price);
}

void PowerUpTimer::Describe(Fields& fields) {
    FIELDS(myPowerNumberToSpawn, _button, myButtonImage, _activeImg, _timerImg, lockImage, checkObject, closeMePanel,
           unfulSprite, FulSprite, lockSprite, selectedSprite);
}

void PowerUpTimer::OnCreated() {
    _button->Clicked.Connect(this, &PowerUpTimer::NewOnClicked);
    checkObject->Clicked.Connect(this, &PowerUpTimer::DoExo);
}

void PowerUpTimer::Setup(const PowerupInfo& info) {
    _config = PowerUpsManager::GetPowerUp(info.PowerupID);
    _token = info.Token;
    // ResetTimer and the saved states find the button by this name.
    Host().SetName(_config->Name());
    ActivateTime = Utilities::ExactTicks(_config->ActivateTime);
    _activeImg->SetPicture(_config->SmallImage);
    _isLock = GameProgressManager::GetHangarPowerUpUpgrades(_config->Name()) == 0;
    lockImage->SetActive(_isLock);
    // Comes last, as it reads the lock and the full charge set above.
    ResetTime();
}

void PowerUpTimer::ResetTime() {
    IsActive = false;
    CountDown = ActivateTime;
    ShowFace();
    Refresh();
}

void PowerUpTimer::Tick() {
    // A charged button stops counting, and a story sequence holds the charge where it is.
    if (!_config || IsActive || StorySequenceManager::IsPlaying) return;
    --CountDown;
    Refresh();
}

void PowerUpTimer::Refresh() {
    // A locked button still counts down in Tick, but stops here and so does not become charged.
    if (!_config || _isLock) return;
    // With 600 ticks in all and 150 left, (600 - 150) / 600 fills 0.75.
    const float charge = (ActivateTime - CountDown) / ActivateTime;
    _timerImg->SetFill(charge);
    if (_config->Type == ItemType::Teleport) GameStateFacade::TeleportPowerupFill = charge;
    if (CountDown > 0) return;
    IsActive = true;
    ShowFace();
    // While one of that name is on the board the announcement waits; its removal refreshes the
    // bar, which leads back here.
    if (PowerUpStatusUI::IsPowerupAvailable(_config->Name())) return;
    EventManager::Fire(EventKeys::ON_POWER_UP_ACTIVATED, _config->Name());
    TutorialManagerV2::Notify(TutorialEvent::TeleportPowerUpFilled);
}

void PowerUpTimer::ShowFace() {
    _activeImg->SetColor(IsActive ? Colors::kWhite : Colors::kBlack.WithAlpha(0.5f));
    _timerImg->SetActive(!IsActive && !_isLock);
    const Picture& unselected = IsActive ? FulSprite : unfulSprite;
    myButtonImage->SetPicture(_isLock ? lockSprite : IsPathCellsActivated ? selectedSprite : unselected);
}

void PowerUpTimer::ActiveMe() {
    if (IsActive) return;
    CountDown = 0;
    Refresh();
}

void PowerUpTimer::NewOnClicked() {
    if (!IsPathCellsActivated) return ActiveCells();
    PowerUpStatusUI::Instance->DestroyAllPathCells(false);
    AudioManager::Play("NooMoney");
}

void PowerUpTimer::ActiveCells() {
    if (_isLock) return;
    AudioManager::Play(IsActive ? "Pause" : "NooMoney");
    if (!IsActive) return OnClicked();

    ExtraPowerBase::CancelActive();
    // Has to come before the flag below is set, as it unselects whichever button is selected.
    PowerUpStatusUI::Instance->IsPowerAvailable();
    MovePowerUp::isSecondPhase = false;
    IsPathCellsActivated = true;
    ShowFace();
    // A shrink left over from TurnMeOff would hide the panel again when it ends.
    Tween::CancelAll(closeMePanel);
    closeMePanel->SetActive(true);
    closeMePanel->SetLocalScale(0.3f);
    Zoom(closeMePanel, 1);
    Zoom(_button, 1.1f);
    MarkCells();
}

void PowerUpTimer::MarkCells() const {
    const auto mark = [this](const auto& cells) {
        for (const auto& cell : cells) PowerUpStatusUI::Instance->Mark(cell, myPowerNumberToSpawn, isTutorial);
    };
    if (_config->Type == ItemType::Exoergic) return checkObject->SetActive(true);
    _config->pointerType == PointerType::pathCell ? mark(PathCell::AvailablePaths) : mark(TurretCell::AvailableTurrets);
}

void PowerUpTimer::DoExo() {
    AudioManager::Play("Exo");
    PowerUpStatusUI::Instance->ResetTimer(_config->Name());
    PowerupPool::PlaceForPlayer(_config, {});
    // Unselects this button, which also hides the confirm button.
    PowerUpStatusUI::Instance->DestroyAllPathCells(false);
}

void PowerUpTimer::TurnMeOff() {
    IsPathCellsActivated = false;
    checkObject->SetActive(false);
    Zoom(_button, kRestingButtonScale);
    Zoom(closeMePanel, 0).Then(this, [this] { closeMePanel->SetActive(false); });
    ShowFace();
}

void PowerUpTimer::OnClicked() {
    if (_isLock || IsActive) return;
    // The price is fixed as the dialog opens; further charging does not lower it.
    const int price = RechargePrice(CountDown, ActivateTime, _token, RechargeUsedCount);
    PowerUpStatusUI::OpenRechargePowerup(_config->SmallImage, price, [button = Ref<PowerUpTimer>(this)] {
        // The button may be gone by the time the dialog answers.
        if (button) button->OnRecharge();
    });
}

void PowerUpTimer::OnRecharge() {
    ++RechargeUsedCount;
    ActiveMe();
    if (GameManager::CurrentModeInfo().logsLevel) LogManager::RechargePowerup(_config->Name());
}

void PowerUpTimer::MakeMeNotice() {
    // Clears an earlier hop, so that two do not pull at the button at once.
    Tween::CancelAll(_button);
    Tween::Scale(_button, 1.2f, 0.15f).With(Ease::OutBounce);
    Tween::MoveLocalY(_button, 50, 0.15f).With(Ease::OutBounce).Then(this, [this] {
        Tween::MoveLocalY(_button, 0, 0.25f).With(Ease::OutBounce);
        Tween::Scale(_button, kRestingButtonScale, 0.25f).With(Ease::InOutQuad);
    });
}

}  // namespace redoubt
