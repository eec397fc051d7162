/*
 * Puts the time left of personal offers on two menu widgets. The tooltip chooses the
 * latest-started offer from the catalogue of the mode being played, and lets a timed sale take
 * over its label. The button takes the last listed offer that the main catalogue knows and works
 * its choice out again every second. Both give the label a function that captures the pack's type
 * rather than the widget, so the wording does not depend on the widget's current choice.
 */
#include <algorithm>
#include <utility>

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "store/catalogue/iap_manager.h"
#include "store/offers/offer_pack_manager.h"
#include "store/offers/offer_pack_views.h"
#include "store/offers/timed_sale_packs_manager.h"

namespace redoubt {

namespace {

/// A countdown beside the store's button: of the latest personal offer that runs, or of a timed sale.
class OfferPackToolTip : public Component {
public:
    static inline Ref<OfferPackToolTip> Instance;

    void Describe(Fields& fields) override { FIELDS(timer, _content); }

    void OnCreated() override { Instance = this; }

    void OnActivated() override {
        using namespace EventKeys;
        EventManager::SubscribeWhileActive(ON_REMOTE_CONFIG_RETRIEVED, this, &OfferPackToolTip::SelectOffer);
        EventManager::SubscribeWhileActive(ON_SPLASH_END, this, &OfferPackToolTip::SelectOffer);
        EventManager::SubscribeWhileActive(ON_SHOW_TIMED_SALE_OFFER_PACK, this, &OfferPackToolTip::SelectOffer);
        // The product's id is not needed: whatever was bought, the choice is made again from the
        // offers that still run.
        EventManager::SubscribeWhileActive(ON_PRODUCT_PURCHASED, this, [this](const std::string&) { SelectOffer(); });
        // Makes the next frame write the time at once, without waiting for the second to turn.
        _refreshNow = true;
    }

    void FrameUpdate() override {
        if (!std::exchange(_refreshNow, false) && !Time::SecondTurned()) return;
        // A timed sale has the label to itself while it runs, whichever personal offer is chosen.
        // Once it ends, the next pass goes on to that offer.
        if (TimedSalePacksManager::IsActive())
            return timer->SetWording([] { return TimedSalePacksManager::TimeLeft(); });
        // Choosing again also writes the new choice's time.
        if (data == nullptr || !OfferPackManager::IsActive(data->Type)) return SelectOffer();
        if (OfferPackTimerText(data->Type)) {
            // The empty fallback covers a call made after the offer has stopped having a timer
            // text.
            timer->SetWording([type = data->Type] { return OfferPackTimerText(type).value_or(""); });
        }
    }

    void SelectOffer() {
        // Cleared before the mode is checked, so no pack of an earlier mode stays chosen in a mode
        // without personal offers.
        data = nullptr;
        const ContentMode mode = GameManager::CurrentContentMode();
        if (mode != ContentMode::Event && mode != ContentMode::Main) return;
        const IAPOfferpackConfig& catalogue =
            mode == ContentMode::Event ? IAPManager::Config().EventOfferPacks : IAPManager::MainOfferPacks();
        int64_t latestStart = 0;
        for (const ActiveOfferPack& offer : OfferPackManager::GetActiveOffers()) {
            const IAPOfferPackItemData* pack = catalogue.GetDataFromType(offer.Type);
            // Keeps the greatest start: of 100, 300 and 200 it takes 100, then 300, and passes
            // over 200. On a tie the first one listed stays. The null test lets the first known
            // pack in whatever its start.
            if (pack == nullptr || (data != nullptr && offer.StartDate <= latestStart)) continue;
            data = pack;
            latestStart = offer.StartDate;
        }
        const bool wanted = GameRemoteConfig::GetOfferPackToolTipVariant() != "off" && data != nullptr;
        // The "off" variant silences personal offers only; a timed sale shows the content
        // regardless.
        _content->SetActive(wanted || TimedSalePacksManager::IsActive());
        if (data != nullptr) {
            if (OfferPackTimerText(data->Type)) {
                timer->SetWording([type = data->Type] { return OfferPackTimerText(type).value_or(""); });
            }
        }
    }

private:
    Ref<Label> timer;
    Ref<Object> _content;
    const IAPOfferPackItemData* data = nullptr;
    bool _refreshNow = true;
};

/// The menu's button of the personal offers: the time left of the last one that runs. It opens the store at them.
class OfferPackMainUIButton : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_button, _timerLabel, _offerIcon); }

    void OnCreated() override { _button->Clicked.Connect(this, &OfferPackMainUIButton::OnButtonClicked); }
    void OnActivated() override { Refresh(); }

    void FrameUpdate() override {
        // The button listens to no offer events; an offer that starts, ends or is bought shows up
        // here at the next turn of the second.
        if (Time::SecondTurned()) Refresh();
    }

    void Refresh() {
        _pack = nullptr;
        for (const ActiveOfferPack& offer : OfferPackManager::GetActiveOffers()) {
            // Each match replaces the one before, so the list's order decides, not the start date
            // as in the tooltip.
            if (const auto* pack = IAPManager::MainOfferPacks().GetDataFromType(offer.Type)) _pack = pack;
        }
        _isActive = _pack != nullptr;
        if (!_isActive) return _button->Host().SetActive(false);

        _offerIcon->SetPicture(_pack->HardCurrencyIcon);
        // A pack without a timer text hides the button, even though the pack was found.
        if (!OfferPackTimerText(_pack->Type)) return _button->Host().SetActive(false);
        _timerLabel->SetWording([type = _pack->Type] { return OfferPackTimerText(type).value_or(""); });
        _button->Host().SetActive(true);
    }

    void OnButtonClicked() { UIManager::OpenStoreScreen("personal"); }

private:
    Ref<Button> _button;
    Ref<Label> _timerLabel;
    Ref<Image> _offerIcon;
    const IAPOfferPackItemData* _pack = nullptr;
    bool _isActive = false;
};

}  // namespace

REGISTER_COMPONENT(OfferPackToolTip);
REGISTER_COMPONENT(OfferPackMainUIButton);

}  // namespace redoubt
