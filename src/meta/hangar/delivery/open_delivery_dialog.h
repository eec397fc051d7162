#pragma once

#include "app/screens/ui_screen.h"
#include "meta/hangar/delivery/delivery.h"

namespace redoubt {

class AdvRewardButton;
class Button;
class HangarSubUpgradeBtn;
class Image;
class Label;

/// Offers to have an ordered upgrade delivered at once for tokens or, once, in half the time for an advertisement.
class OpenDeliveryDialog : public UIScreen {
public:
    /// `hash` is the delivery's key, and `subUpgrade` the card that counts it down.
    void Setup(int token, const std::string& hash, Ref<HangarSubUpgradeBtn> subUpgrade);
    void SpendToken();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void OnAdFinished(bool isWatched);
    void Finish();

    Ref<Label> _msg;
    Ref<Label> _token;
    Ref<Image> _cargo;
    Ref<Button> _tokenButton;
    Ref<Button> _closeButton;
    Ref<AdvRewardButton> advButton;

    Delivery _delivery;
    int _tokenCount = 0;
};

}  // namespace redoubt
