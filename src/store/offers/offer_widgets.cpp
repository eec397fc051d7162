/*
 * Builds the texts and small components that offers and sales share. The price texts turn a
 * product and a discount into the price before it, and CrossedOutPrice shows the result.
 * OfferMenuButton runs the cycle of a menu button and leaves to its subclasses what the window is,
 * while a preference per window id remembers whether it was tapped.
 */
#include "store/offers/offer_widgets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/localization/text_localizer.h"
#include "base/date_time.h"
#include "base/format.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/purchases/purchasing.h"
#include "platform/settings.h"
#include "platform/storage/preferences.h"
#include "store/catalogue/discounts.h"
#include "store/core/store_manager.h"

namespace redoubt {

// OfferMenuButton is not registered, as it is abstract.
REGISTER_COMPONENT(IAPMainOfferPackItemUIReward);
REGISTER_COMPONENT(CrossedOutPrice);

std::string OfferCountdownText(TimeSpan left) {
    // Part seconds are cut off: 30 hours, 5 minutes and 9.7 seconds are 108309 seconds and read
    // "30:05:09".
    const int64_t seconds = std::max<int64_t>(0, left.Ticks() / TimeSpan::kTicksPerSecond);
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string OfferWindowText(bool isRunning, TimeSpan left) {
    return isRunning ? TimeLeftText(left) : TextLocalizer::GetStringFromMainTable("NOTIF_TITLE_9");
}

// Divides by the share that is still paid, so the guard also prevents a division by zero at 100. A
// price of 7.99 at 20 percent off gives 799 / 80 = 9.9875, rounded to 10, and 9.99 is shown.
std::string UndiscountedPriceText(const Product& product, int percentage, CustomAppStore store) {
    if (percentage <= 0 || percentage >= 100) return {};
    std::string currency = product.localizedPriceString;
    std::erase_if(currency,
                  [](char letter) { return (letter >= '0' && letter <= '9') || letter == '-' || letter == '.'; });

    // Single precision and halves to even, so that the number agrees with the one the store shows elsewhere.
    const float full = static_cast<float>(product.localizedPrice) * 100.0f / static_cast<float>(100 - percentage);
    const double undiscounted = static_cast<double>(std::nearbyint(full)) - 0.01;
    if (!SellsInToman(store)) return currency + ToText(undiscounted, "F2");

    std::string whole = ToText(undiscounted, "N0");
    // Grouping commas become dots, so "100,000" reads "100.000".
    std::ranges::replace(whole, ',', '.');
    return currency + whole;
}

// No value means an unknown product, an empty text means nothing to compare; CrossedOutPrice::Show
// keeps its state for the first and hides for the second.
std::optional<std::string> UndiscountedPriceText(const std::string& productId, int percentage) {
    const Product* product = StoreManager::GetProductFromId(productId);
    if (product == nullptr) return std::nullopt;
    return UndiscountedPriceText(*product, percentage, Settings::AppStore());
}

void IAPMainOfferPackItemUIReward::Describe(Fields& fields) {
    FIELDS(_imageArea, _icon, _amount, _plus);
}

void IAPMainOfferPackItemUIReward::Init(const Picture& icon, const std::string& amount, bool includePlusIcon,
                                        float imageHeight) {
    _icon->SetPicture(icon);
    _amount->SetText(amount);
    _amount->Host().SetActive(!amount.empty());
    // Init only ever hides the plus sign; a later call with `includePlusIcon` true does not bring
    // it back.
    if (!includePlusIcon) _plus->SetActive(false);
    if (imageHeight != -1) _imageArea->Get<Box>()->SetHeight(imageHeight);
}

void CrossedOutPrice::Describe(Fields& fields) {
    FIELDS(_text);
}

void CrossedOutPrice::Show(const std::string& productId, int percentage) {
    const std::optional<std::string> text = UndiscountedPriceText(productId, percentage);
    if (!text) return;
    _text->SetText(*text);
    Host().SetActive(!text->empty());
}

void OfferMenuButton::Describe(Fields& fields) {
    FIELDS(_button, _timerLabel, _offerPackImage, _newBadgeObj);
}

void OfferMenuButton::OnCreated() {
    _button->Clicked.Connect(this, [this] {
        Open();
        // The key is built from the id that the last Refresh stored, so the tap marks the window
        // the button was showing.
        Preferences::SetInt(SeenKey(), 1);
        Preferences::Save();
        _newBadgeObj->SetActive(false);
    });
}

void OfferMenuButton::OnActivated() {
    ReloadWindow();
    // Must come before the badge: Refresh sets _id, from which SeenKey builds its key. The other
    // way round, the badge would be judged by the previous window, or by id 0 at first.
    Refresh();
    _newBadgeObj->SetActive(!Preferences::HasKey(SeenKey()));
}

void OfferMenuButton::FrameUpdate() {
    if (Time::SecondTurned()) Refresh();
}

std::string OfferMenuButton::SeenKey() const {
    return Format(SeenKeyPattern(), _id);
}

void OfferMenuButton::Refresh() {
    _button->Host().SetActive(IsRunning());
    // Without a running window the label, the picture and _id keep their last values behind the
    // hidden button.
    if (!IsRunning()) return;
    _timerLabel->SetWording([this] { return TimeLeft(); });
    _id = WindowId();
    ShowLook(*_offerPackImage);
}

}  // namespace redoubt
