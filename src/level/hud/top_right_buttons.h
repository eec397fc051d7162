#pragma once

#include <cstdint>
#include <vector>

#include "base/color.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;
class SpeedButton;

/// The speed, pause and menu buttons of a match, and the pause menu. They own the clock's base speed. A duel against
/// the bot never pauses.
class TopRightButtons : public Component {
public:
    static inline Ref<TopRightButtons> Instance;

    /// The chosen speed, or 0 while the pause button is down or the menu is open.
    int GetPlaybackSpeed() const { return _speedValue * _pausedValue * _settingValue; }
    /// Hands that to the clock.
    void SetPlaybackSpeed() const;
    /// Back to normal speed, as a wave that needs the player's attention starts.
    void ResetSpeed();
    /// Leaves only the menu, and that without its restart.
    void DisableForAi();

    void OnPauseButtonPressed();
    void OnSettingButtonClicked();
    void ResumeBtn();
    void RestartBtn();
    void ExitBtn();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void SetUpSpeedButtons();
    /// Pressing the speed that is on turns it off.
    void SetGameSpeed(int speed);
    void CycleGameSpeed();
    void ChangeSpeed(int speed);
    void ResetSpeedUI();

    void OpenPauseMenu();
    void LeavePauseMenu();
    void OnBackButtonPressed();
    void OnFocusChanged(bool hasFocus);

    Ref<Button> PauseBtn;
    Ref<Image> _imgPause;
    /// Says why the match stands still while the pause button is down.
    Ref<Object> _pausedSign;
    /// The pause button while it is down, then the cycling button at each of its higher speeds.
    std::vector<Color> activeColors;
    std::vector<Color> speedTextColors;
    Ref<SpeedButton> speedButton2X;
    Ref<SpeedButton> speedButton4X;

    Ref<Button> SettingBtn;
    Ref<Object> PauseMenu;
    Ref<Object> allPauseStuffRectTransform;
    /// The menu's heading, which says whether the match stands still behind it.
    Ref<Label> _titleText;
    Ref<Label> _resumeText;
    Ref<Button> _resumeBtn;
    Ref<Button> _restartBtn;
    Ref<Label> restartText;
    Ref<Button> _exitBtn;
    Ref<Label> _exitText;

    uint8_t _speedValue = 1;
    uint8_t _pausedValue = 1;
    uint8_t _settingValue = 1;
    Color _speedDefaultColor;
    bool isSeparateButtons = false;
    Tween _menuTween;
};

}  // namespace redoubt
