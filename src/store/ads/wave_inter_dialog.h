#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;

/// A countdown between waves that ends in an interstitial. Its template is ads/wave_break. A purchase of no-ads
/// stops the countdown, and the player goes on with the button.
class WaveInterDialog : public Component {
public:
    /// Holds the match until the time is up, and then gives it that base speed.
    void Show(float seconds, int playbackSpeed);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void FrameUpdate() override;

private:
    void OnShowBtnClocked();
    void OnProductPurchased(const std::string& id);

    Ref<Button> _show;
    Ref<Image> _timerImg;
    int cachedPlaybackSpeed = 1;
    float _maxTime = 0;
    float _timer = 0;
    bool _isCounting = false;
};

}  // namespace redoubt
