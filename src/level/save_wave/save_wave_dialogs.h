#pragma once

#include "app/screens/ui_screen.h"
#include "engine/assets/template.h"

namespace redoubt {

class Button;
class Label;
class Waiting;

/// What the two dialogs that save a wave share. Each holds the match and the camera for as long as it is open.
class BaseSaveWaveDialog : public UIScreen {
public:
    void CancelClick() { Close(); }
    /// Saves without a price or a message.
    void OnSavedCheat();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

protected:
    BaseSaveWaveDialog(const char* breadcrumb, const char* cameraKey)
        : _breadcrumb(breadcrumb), _cameraKey(cameraKey) {}

    /// Saves, says so unless a tutorial is running, and closes.
    void OnSaved();

private:
    const char* _breadcrumb;
    const char* _cameraKey;
    /// Only a tutorial offers it.
    Ref<Button> freeButton;
    Ref<Button> _closeButton;
};

/// Saves the running wave for an advertisement or for tokens.
class SaveWaveDialog : public BaseSaveWaveDialog {
public:
    SaveWaveDialog();

    void WatchVideo();
    void SpendToken();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ShowAd();
    void OnClosed();
    void StopWaiting();

    Template<Waiting> _waiting;
    Ref<Waiting> _waitingInstance;
    Ref<Object> _graphic;
    Ref<Label> _tokenText;
    Ref<Button> _watchVideo;
    Ref<Button> _spendToken;
    bool _isWaitingLoadAd = false;
};

/// Saves the running wave for nothing: with the premium pass, or in a level where it is free.
class FreeSaveWaveDialog : public BaseSaveWaveDialog {
public:
    FreeSaveWaveDialog();

    void SaveClick() { OnSaved(); }

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<Button> _save;
};

}  // namespace redoubt
