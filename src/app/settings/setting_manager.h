#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;
class Label;
class Slider;

/// The settings screen. The sliders are heard at once, and reach the player's record when it or the game closes.
class SettingManager : public UIScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void StoreVolumes();
    void OnInstagramClicked();
    void HideAccountButtons();

    Ref<Slider> _music;
    Ref<Slider> _sound;
    Ref<Button> _muteMusic;
    Ref<Button> _muteSound;
    Ref<Button> _language;
    Ref<Button> _review;
    Ref<Button> _support;
    Ref<Button> _social;
    Ref<Button> _connectGooglePlayBtn;
    Ref<Button> _privacyPolicyBtn;
    Ref<Button> _deletButton;
    Ref<Button> _backButton;
    Ref<Label> _version;
    Ref<Label> _userId;
};

}  // namespace redoubt
