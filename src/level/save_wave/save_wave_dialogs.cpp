/*
 * Saves the running wave from one of two dialogs, one that asks for an advertisement or tokens and
 * one that asks for nothing. Both share a base that takes the pauses on activation and gives the
 * camera back on deactivation. Every successful path ends in OnSavedCheat, which stores the wave,
 * refreshes the saver's display and closes the dialog. The paid dialog may also have to wait for
 * an advertisement to load, and _isWaitingLoadAd marks that time.
 */
#include "level/save_wave/save_wave_dialogs.h"

#include "app/backend/backend_services_manager.h"
#include "app/dialogs/waiting.h"
#include "app/game/game_manager.h"
#include "app/localization/text_localizer.h"
#include "app/screens/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "level/camera/camera_controller.h"
#include "level/match/level_manager.h"
#include "level/save_wave/wave_saver.h"
#include "level/save_wave/wave_state_manager.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "records/level_data.h"
#include "store/ads/ad_manager.h"
#include "store/catalogue/iap_currency_item_type.h"

namespace redoubt {

REGISTER_COMPONENT(SaveWaveDialog);
REGISTER_COMPONENT(FreeSaveWaveDialog);

namespace {

int SavePrice() {
    return LevelManager::Instance->Config->SaveWavePrice();
}

}  // namespace

void BaseSaveWaveDialog::Describe(Fields& fields) {
    FIELDS(freeButton, _closeButton);
}

void BaseSaveWaveDialog::OnCreated() {
    freeButton->Clicked.Connect(this, &BaseSaveWaveDialog::OnSavedCheat);
    _closeButton->Clicked.Connect(this, &BaseSaveWaveDialog::CancelClick);
}

// The camera is held under the key that the derived dialog passed in, and OnDeactivated must
// release the same one.
void BaseSaveWaveDialog::OnActivated() {
    BackendServicesManager::LogToCrashReports(_breadcrumb);
    CameraController::SetPause(_cameraKey, true);
    PauseMatch("save-wave-dialog");
    freeButton->SetActive(TutorialManagerV2::IsActive());
}

void BaseSaveWaveDialog::OnDeactivated() {
    CameraController::SetPause(_cameraKey, false);
}

// The dialog is already closing when the message is opened.
void BaseSaveWaveDialog::OnSaved() {
    OnSavedCheat();
    if (!TutorialManagerV2::IsActive()) UIManager::ShowBasicDialog(Wording::Of("SAVEWAVE_ONFINISHED_AD"));
}

void BaseSaveWaveDialog::OnSavedCheat() {
    WaveStateManager::Save();
    WaveSaver::Instance->UpdateUI();
    CancelClick();
}

SaveWaveDialog::SaveWaveDialog() : BaseSaveWaveDialog("SaveWaveDialog", PauseKeys::kSaveWave) {}

void SaveWaveDialog::Describe(Fields& fields) {
    BaseSaveWaveDialog::Describe(fields);
    FIELDS(_waiting, _graphic, _tokenText, _watchVideo, _spendToken);
}

void SaveWaveDialog::OnCreated() {
    BaseSaveWaveDialog::OnCreated();
    _watchVideo->Clicked.Connect(this, &SaveWaveDialog::WatchVideo);
    _spendToken->Clicked.Connect(this, &SaveWaveDialog::SpendToken);
    // Connected once for the dialog's whole life, so it also hears of loads that nobody here is
    // waiting for. The flag filters those out, and IsClosing keeps an advertisement from starting
    // after the player has cancelled.
    AdManager::OnRewardedLoaded.Connect(this, [this] {
        if (_isWaitingLoadAd && !IsClosing()) ShowAd();
    });
}

void SaveWaveDialog::OnActivated() {
    BaseSaveWaveDialog::OnActivated();
    // WatchVideo hides the graphic while it waits, so it has to be brought back for the next
    // opening.
    _graphic->SetActive(true);
    _tokenText->SetText(Format(R"({0}<sprite="Token" index=0>)", SavePrice()));
}

void SaveWaveDialog::OnDeactivated() {
    BaseSaveWaveDialog::OnDeactivated();
    StopWaiting();
}

// Shows an advertisement at once if one is ready. Otherwise a waiting notice replaces the graphic,
// and the load signal carries on from there; cancelling the notice closes the whole dialog.
void SaveWaveDialog::WatchVideo() {
    BackendServicesManager::LogToCrashReports("SaveWaveDialog WatchVideo");
    if (AdManager::CanShowRewarded()) return ShowAd();
    _waitingInstance = _waiting.Create(Host());
    _waitingInstance->Show(TextLocalizer::GetStringFromMainTable("SAVEWAVE_LOADING_AD"), true,
                           [this] { CancelClick(); });
    _graphic->SetActive(false);
    // Set before the load is requested, so an answer that arrives during that call is not missed.
    _isWaitingLoadAd = true;
    AdManager::PrepareRewarded();
}

// Clears the flag as it reads it, so the notice is finished once even though both ShowAd and
// OnDeactivated come through here.
void SaveWaveDialog::StopWaiting() {
    if (std::exchange(_isWaitingLoadAd, false) && _waitingInstance) _waitingInstance->Finish();
}

void SaveWaveDialog::ShowAd() {
    StopWaiting();
    AdManager::ShowRewarded(
        "save_wave", [this](bool isFinished) { isFinished ? OnSaved() : OnClosed(); }, false);
}

void SaveWaveDialog::OnClosed() {
    CancelClick();
    UIManager::ShowBasicDialog(Wording::Of("SAVEWAVE_ONCLOSED_AD"));
}

// Holding exactly the price is enough. With less, the shop opens for tokens, nothing is spent or
// saved, and this dialog stays open for another try.
void SaveWaveDialog::SpendToken() {
    if (GameManager::GetToken() < SavePrice()) return UIManager::OpenMiniShop(IAPCurrencyItemType::Token, SavePrice());
    GameManager::SpendToken(SavePrice(), "SaveWave");
    OnSaved();
}

FreeSaveWaveDialog::FreeSaveWaveDialog() : BaseSaveWaveDialog("FreeSaveWaveDialog", PauseKeys::kFreeSaveWave) {}

void FreeSaveWaveDialog::Describe(Fields& fields) {
    BaseSaveWaveDialog::Describe(fields);
    FIELDS(_save);
}

void FreeSaveWaveDialog::OnCreated() {
    BaseSaveWaveDialog::OnCreated();
    _save->Clicked.Connect(this, &FreeSaveWaveDialog::SaveClick);
}

}  // namespace redoubt
