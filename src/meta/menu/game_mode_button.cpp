/*
 * Runs one button of the list of game modes. Initialize must come first, as it finds the mode's
 * controller and stores the callback for a choice. CheckOpen works out whether the mode can be
 * entered, UpdateUIView draws the result, and a tap acts on the result last found.
 */
#include "meta/menu/game_mode_button.h"

#include "app/localization/text_localizer.h"
#include "app/toasts/toast_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/menu/new_game_mode_controller.h"
#include "modes/registry/game_mode_manager.h"

namespace redoubt {

REGISTER_COMPONENT(GameModePage);
REGISTER_COMPONENT(GameModeButton);

namespace {
constexpr float kOvershoot = 0.1f;
}

void GameModePage::Describe(Fields& fields) {
    FIELDS(_id);
}

void GameModeButton::Describe(Fields& fields) {
    FIELDS(_gameModePage, _selectButton, _selectIndicator, _rectTransform, _animationSpeed, _minSize, _maxSize, bgImg,
           iconImg, glowImg, activeBgSprite, deactiveBgSprite, _data);
}

void GameModeButton::Initialize(Callback onSelect) {
    _onSelectGameMode = std::move(onSelect);
    _controller = GameModeManager::Instance->GetController(_data);
    _selectButton->Clicked.Connect(this, &GameModeButton::OnSelectButtonClicked);
    CheckOpen();
}

// More than a question, since the controller may unlock the mode here. Without a controller the
// mode counts as coming soon, and the order of the tests keeps a null one from being used.
bool GameModeButton::CheckOpen() {
    const Result result = _data->IsCommingSoon || !_controller
                              ? Result::Failure(TextLocalizer::GetStringFromMainTable("COMING_SOON"))
                              : _controller->CheckAndUnlock();
    messageStr = result.Error();
    // Also set when the mode is switched off remotely, so a tap then speaks of coming soon and not
    // of unlock conditions.
    _comingSoon = _data->IsCommingSoon || !_controller || !_controller->IsRemoteActive;
    return _isOpen = result.IsSuccess();
}

void GameModeButton::UpdateUIView() {
    // Modes that are open from the start are never announced and never glow.
    const bool mayBeNew = CheckOpen() && !_data->DefaultUnlock;
    bgImg->SetPicture(_isOpen ? activeBgSprite : deactiveBgSprite);
    iconImg->SetPicture(_isOpen ? _data->IconActive : _data->IconDeactive);
    ChangeStateGlow(mayBeNew && _data->Announcement() == ModeAnnouncement::Announced);
    if (mayBeNew && _data->Announcement() == ModeAnnouncement::Never)
        NewGameModeController::Instance()->ShowNewGameMode(this);
}

void GameModeButton::ChangeStateGlow(bool isGlowing) {
    glowImg->SetActive(isGlowing);
}

void GameModeButton::OnSelectButtonClicked() {
    if (!_isOpen) {
        if (_comingSoon) return ToastManager::ShowLocalizedToast("COMING_SOON");
        // What is missing is told again in the player's language, should they switch it while the toast shows.
        return ToastManager::ShowToast([mode = _data, shown = messageStr] {
            // Holds copies of the mode and the message, not the button. The first condition that
            // still fails gives the text, and the earlier message serves if none does.
            for (const UnlockCondition& condition : mode->UnlockConditions) {
                if (const Result missing = CheckCondition(condition); missing.IsFailure()) return missing.Error();
            }
            return shown;
        });
    }
    _data->SetAnnouncement(ModeAnnouncement::Opened);
    ChangeStateGlow(false);
    _onSelectGameMode(this);
}

void GameModeButton::Select() {
    _selectIndicator->SetActive(true);
    // Grows a little too far and settles back.
    ScaleTo(_maxSize + kOvershoot).Then(this, [this] { ScaleTo(_maxSize); });
}

void GameModeButton::Deselect() {
    _selectIndicator->SetActive(false);
    ScaleTo(_minSize);
}

// The time follows the distance: from 1 to 1.3 at speed 2 takes 0.15 seconds. Cancelling first
// also stops Select's second step from enlarging a button that has just been deselected.
Tween GameModeButton::ScaleTo(float size) {
    Tween::CancelAll(_rectTransform);
    return Tween::Scale(_rectTransform, size, std::abs(size - _rectTransform->LocalScale().x) / _animationSpeed);
}

}  // namespace redoubt
