#pragma once

#include "app/screens/ui_screen.h"
#include "engine/assets/template.h"

namespace redoubt {

class Button;
class Label;
class Waiting;

/// Gives one more of something for an advertisement, now and then. Energy and train tickets share the one cooldown.
class AdRefillDialog : public UIScreen {
public:
    void WatchVideo();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { StopWaiting(); }

protected:
    /// Of a text with a place for the amount.
    virtual const char* TitleKey() const = 0;
    virtual void Refill() = 0;

private:
    void OnCloseStarted() override { StopWaiting(); }
    Task CountDown();
    void SetAdButton();
    void WaitForAd();
    void StopWaiting();
    void OnAdLoaded();
    void OnAdFinished(bool isWatched);

    Template<Waiting> _waiting;
    Ref<Label> _titleTxt;
    Ref<Label> _adTxt;
    Ref<Label> _warningTxt;
    Ref<Object> _icon;
    Ref<Button> _adButton;
    Ref<Button> _closeButton;
    Ref<Waiting> _waitingInstance;
};

}  // namespace redoubt
