#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/purchases/custom_app_store.h"

namespace redoubt {

class Button;
class Image;
class Label;
class Picture;
class TimeSpan;
struct Product;

// What the screens of offers and sales show alike: the time an offer has left, the price it would have cost without its
// discount, and one reward of a bundle.

/// "hh:mm:ss", the hours not folded into days (30 hours read "30:00:00"). Nothing below zero.
std::string OfferCountdownText(TimeSpan left);

/// What a screen of a remote window shows of its time: what is left while it runs, and that it has ended afterwards.
std::string OfferWindowText(bool isRunning, TimeSpan left);

/// The price before a discount of `percentage`, with the currency of the product's price: empty without a discount, or
/// when the discount leaves nothing to compare with (100 and more). The stores of toman prices show whole numbers.
std::string UndiscountedPriceText(const Product& product, int percentage, CustomAppStore store);
/// The same for the store that this build sells through, and the product of that id; nothing while the store does
/// not know the product.
std::optional<std::string> UndiscountedPriceText(const std::string& productId, int percentage);

/// One reward of a bundle: its picture, and its amount unless that is empty. Its template is store/offers/reward.
class IAPMainOfferPackItemUIReward : public Component {
public:
    /// `includePlusIcon` false hides the plus sign; `imageHeight` -1 keeps the template's height of the picture.
    void Init(const Picture& icon, const std::string& amount, bool includePlusIcon = true, float imageHeight = -1);

    void Describe(Fields& fields) override;

private:
    Ref<Object> _imageArea;
    Ref<Image> _icon;
    Ref<Label> _amount;
    Ref<Object> _plus;
};

/// A price crossed out beside the one that is charged. It hides while it has nothing to show.
class CrossedOutPrice : public Component {
public:
    /// Keeps what it showed while the store does not know the product.
    void Show(const std::string& productId, int percentage);

    void Describe(Fields& fields) override;

private:
    Ref<Label> _text;
};

/// The menu's button to an offer that runs in a window: shown, with the time left, while the window is open, and new
/// until it has been tapped once in that window. Each kind of offer says what runs, and what a tap opens.
class OfferMenuButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void FrameUpdate() override;

protected:
    /// Reads the window again, as remote configuration has it now.
    virtual void ReloadWindow() = 0;
    virtual bool IsRunning() const = 0;
    virtual std::string TimeLeft() const = 0;
    /// Tells one window from the next, so that each is new once.
    virtual int64_t WindowId() const = 0;
    /// The preference that marks a window as seen; "{0}" takes its id.
    virtual std::string_view SeenKeyPattern() const = 0;
    virtual void Open() = 0;
    /// Dresses the button for the running offer.
    virtual void ShowLook(Image& picture) = 0;

private:
    std::string SeenKey() const;
    void Refresh();

    Ref<Button> _button;
    Ref<Label> _timerLabel;
    Ref<Image> _offerPackImage;
    Ref<Object> _newBadgeObj;
    int64_t _id = 0;
};

}  // namespace redoubt
