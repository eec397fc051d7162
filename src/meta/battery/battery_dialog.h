#pragma once

#include "app/screens/ui_screen.h"
#include "engine/assets/template.h"

namespace redoubt {

class Button;
class Label;
class Waiting;

/// Sells one segment of the battery for tokens or, now and then, for an advertisement. It leaves when the battery is
/// full.
class BatteryDialog : public UIScreen {
public:
    void SpendBullet();
    void WatchVideo();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { StopWaiting(); }

private:
    void OnCloseStarted() override { StopWaiting(); }
    void OnChanged();
    Task CountDown();
    void SetAdButton();
    void WaitForAd();
    void StopWaiting();
    void OnAdLoaded();
    void OnAdFinished(bool isWatched);

    Template<Waiting> _waiting;
    Ref<Label> _titleTxt;
    Ref<Label> _priceTxt;
    Ref<Label> _adTxt;
    Ref<Label> _warningTxt;
    Ref<Object> _icon;
    Ref<Button> _tokenButton;
    Ref<Button> _adButton;
    Ref<Button> _closeButton;
    Ref<Waiting> _waitingInstance;
};

}  // namespace redoubt
