#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// The train race's page of the main menu: how the current or last race stands, and the way into it or the next.
class UITrainPanel : public Component {
public:
    void Setup();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void ShowTitle();
    void ShowStanding();
    void ShowButtons();

    Ref<Button> _playButton;
    Ref<Button> _continueButton;
    Ref<Button> _rewardButton;
    Ref<Image> _medalImage;
    Ref<Image> _avatarImage;
    Ref<Label> _titleText;
    Ref<Label> _playerNameText;
    Ref<Label> _timerText;
    Ref<Label> _starText;
    Ref<Label> _rankText;
    Ref<Label> _claimRewardsText;
};

}  // namespace redoubt
