/*
 * Connects the settings screen's controls and moves the two volumes between the sliders and the
 * player's record. OnCreated makes the connections that last as long as the screen; OnActivated
 * loads the record into the controls and makes those that last for one opening. While the screen
 * is open a slider changes only the mixer; StoreVolumes writes both values back on closing or
 * quitting.
 */
#include "app/settings/setting_manager.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/screens/ui_manager.h"
#include "app/settings/support_request.h"
#include "engine/audio/audio_mixer.h"
#include "engine/frame.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"
#include "state/cloud/cloud_manager.h"
#include "state/game_state_manager.h"
#include "store/ads/ad_manager.h"

namespace redoubt {

namespace {

/// The mute button silences its volume; while that is silent already it stands disabled, which shows as much.
void BindVolume(Slider& slider, Button& mute, std::string_view mixerVolume) {
    // The slider holds a linear level while the mixer is set in decibels, hence the conversion.
    // The lambda keeps a reference to the mute button, which must therefore live as long as the
    // slider's connection.
    slider.Changed.Connect(&slider, [mixerVolume, &mute](float volume) {
        AudioMixer::Shared().SetDecibels(mixerVolume, AudioMixer::ToDecibels(volume));
        mute.SetInteractable(volume > 0);
    });
    // Muting moves the slider itself, so 0 is also what StoreVolumes will save. The earlier level
    // is not remembered: the player has to drag the slider back up.
    mute.Clicked.Connect(&slider, [&slider] { slider.SetValue(0); });
}

}  // namespace

REGISTER_COMPONENT(SettingManager);

void SettingManager::Describe(Fields& fields) {
    FIELDS(_music, _sound, _muteMusic, _muteSound, _language, _review, _support, _social, _connectGooglePlayBtn,
           _privacyPolicyBtn, _deletButton, _backButton, _version, _userId);
}

void SettingManager::OnCreated() {
    BindVolume(*_music, *_muteMusic, AudioMixer::kMusic);
    BindVolume(*_sound, *_muteSound, AudioMixer::kSound);

    _backButton->Clicked.Connect(this, &SettingManager::Close);
    _language->Clicked.Connect(this, [] { UIManager::Open(ScreenIds::UILanguageSelectScreen); });
    _review->Clicked.Connect(this, [] { UIManager::Open(ScreenIds::UIRateDialogPopUp); });
    _support->Clicked.Connect(this, [] { SupportRequest::Gather().Open(); });
    _social->Clicked.Connect(this, &SettingManager::OnInstagramClicked);
    _connectGooglePlayBtn->Clicked.Connect(this, CloudManager::ManuallyAuthenticate);
    _privacyPolicyBtn->Clicked.Connect(this, AdManager::ShowPrivacyOptionsForm);
    _deletButton->Clicked.Connect(this, [] { UIManager::Open(ScreenIds::ClearDataUser); });

    _version->SetKey("SETTINGS_VERSION", Settings::Text("version"));
    _privacyPolicyBtn->SetActive(false);
    HideAccountButtons();
}

void SettingManager::OnActivated() {
    // Read each time: a cloud copy may have replaced the record since the screen was last open.
    const GameState& player = *GameStateManager::State;
    _music->SetValue(player.MusicVolume);
    _sound->SetValue(player.SoundVolume);
    // Set from the record directly, so the buttons are right even if SetValue reports no change,
    // for instance when the slider already stood at that value. A saved volume of 0 leaves its
    // button disabled.
    _muteMusic->SetInteractable(player.MusicVolume > 0);
    _muteSound->SetInteractable(player.SoundVolume > 0);
    _userId->SetText(player.UserID);

    LogManager::EnteringPage("settings");
    // Tied to this activation: connecting to `this` instead would add one more handler at each
    // opening, as the screen is kept and activated again.
    CloudManager::OnManuallyAuthenticated.Connect(Activation(), [this] { HideAccountButtons(); });
    // Quitting need not deactivate the screen first, so the volumes are stored here as well. The
    // connection ends with the activation, so a closed screen writes nothing on quitting.
    Frame::OnQuit().Connect(Activation(), [this] { StoreVolumes(); });
}

void SettingManager::OnDeactivated() {
    StoreVolumes();
}

void SettingManager::StoreVolumes() {
    // The record is looked up again rather than kept from OnActivated, so the values go into the
    // one that is current now, even if it was replaced while the screen was open.
    GameStateManager::State->MusicVolume = _music->Value();
    GameStateManager::State->SoundVolume = _sound->Value();
    GameStateManager::Save();
}

void SettingManager::OnInstagramClicked() {
    Desktop::OpenUrl(Settings::Text("social_url"));
    // Logs the click itself, whether or not the link could be opened.
    LogManager::Log(LogKeys::CLICK_INSTAGRAM_LINK);
}

void SettingManager::HideAccountButtons() {
    _connectGooglePlayBtn->SetActive(false);
    _deletButton->SetActive(false);
}

}  // namespace redoubt
