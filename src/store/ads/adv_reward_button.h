#pragma once

#include <functional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;

/// A button that shows a rewarded advertisement, and waits for one if none is ready. Its template is store/ad_button.
/// Without a `Button` it takes the taps on its own object.
class AdvRewardButton : public Component, public PointerHandler {
public:
    /// `onVideoFinished` is told whether the advertisement was watched to its end. If so the button has been disabled.
    void Initialize(std::function<void(bool)> onVideoFinished, std::string videoLogKey);
    /// This one leaves a tap that is being served alone.
    void Initialize(std::function<void(bool)> onVideoFinished, std::string videoLogKey, bool interactable);
    void Activate() { SetInteractable(true); }
    /// What a tap on it does: shows an advertisement, or waits for one. A card may pass its own taps on to it.
    void Serve();
    void Deactivate() { SetInteractable(false); }

    /// Tells the player, with the match held, why an advertisement that was closed early paid nothing.
    static void ExplainEarlyClose();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { SetBusy(false); }
    void OnDeactivated() override;
    void OnTap(const PointerEvent& event) override;

private:
    void SetInteractable(bool interactable);
    void SetBusy(bool isBusy);
    void OpenWaitDialog();
    void ShowAd();
    void OnAdFinished(bool isWatched);

    OptionalRef<Button> _viewAdButton;
    /// Whether the taps come through `_viewAdButton` rather than to the object itself.
    bool hasButton = false;
    OptionalRef<Object> _loading;
    OptionalRef<Object> _label;
    /// While it waits, a dialog covers the game and the match is held.
    bool isLoadingDialog = false;
    bool _hasVideoButtonClicked = false;
    bool _isWaitingForLoadingVideo = false;
    std::function<void(bool)> _onVideoFinished;
    std::string _videoLogKey;
};

}  // namespace redoubt
