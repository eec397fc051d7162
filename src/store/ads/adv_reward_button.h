#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class Button;

/// A button that shows a rewarded advertisement. Its template is store/ad_button.
class AdvRewardButton : public Component {
public:
    /// `onVideoFinished` is told whether the advertisement was watched to its end.
    void Initialize(std::function<void(bool)> onVideoFinished, std::string videoLogKey);
    void Activate();
    void Deactivate();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void ShowAd();

    Ref<Button> _viewAdButton;
    std::function<void(bool)> _onVideoFinished;
    std::string _videoLogKey;
};

}  // namespace redoubt
