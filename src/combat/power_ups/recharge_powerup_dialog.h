#pragma once

#include <functional>

#include "app/screens/ui_screen.h"
#include "engine/render/picture.h"

namespace redoubt {

class AdvRewardButton;
class Button;
class Image;
class Label;

/// Offers to end a cool-down for tokens or, a few times in a level, for an advertisement.
class RechargePowerupDialog : public UIScreen {
public:
    /// `callback` runs once the recharge is paid for.
    void Setup(const Picture& sprite, int token, std::function<void()> callback);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Ok();
    void OnVideoFinished(bool isEnd);
    void UpdateAdvCountLabel();
    void Grant();

    Ref<Image> _image;
    Ref<Button> _pay;
    Ref<Button> _closeButton;
    Ref<Label> _tokenText;
    Ref<Label> _advCountText;
    Ref<AdvRewardButton> _advRewardButton;
    std::function<void()> _callback;
    int _token = 0;
};

}  // namespace redoubt
