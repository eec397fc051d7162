#include <utility>

#include "app/localization/text_localizer.h"
#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "store/ads/adv_reward_button.h"
#include "store/catalogue/products.h"
#include "store/offers/offer_widgets.h"
#include "store/offers/timed_offer_packs_manager.h"
#include "store/screens/iap_section_ui.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

namespace {

/// One daily offer. It is taken at once, for cash, tokens or an advertisement, without the purchasing service.
class IAPTimedOfferItemUI : public IAPItemUI {
public:
    void Describe(Fields& fields) override {
        IAPItemUI::Describe(fields);
        FIELDS(valueText, advButton);
    }

    void OnCreated() override {
        IAPItemUI::OnCreated();
        advButton->Initialize([this](bool isFinished) { OnRewardAdvFinished(isFinished); }, "daily_offer");
    }

    void Refresh() override {
        IAPItemUI::Refresh();
        if (Data == nullptr) return;
        const IAPTimedOfferItemData& offer = Offer();
        valueText->SetText(
            Format("x{0}", offer.PowerUpType != PowerUpType::None ? offer.PowerUpCount : offer.CurrencyCount));
        advButton->Host().SetActive(IsForAdvertisement() && offer.CanBePurchased());
    }

private:
    const IAPTimedOfferItemData& Offer() const { return DataAs<IAPTimedOfferItemData>(); }
    bool IsForAdvertisement() const { return Offer().PayCurrencyType == IAPCurrencyItemType::AdvReward; }

    std::string Title() const override { return Offer().TitleText.Text(); }
    PopularType Popularity() const override { return PopularType::None; }

    std::string PriceText() const override {
        using enum IAPCurrencyItemType;
        const IAPTimedOfferItemData& offer = Offer();
        if (IsForAdvertisement()) return TextLocalizer::GetStringFromMainTable("FREE");
        return Format("{0}{1:N0}", offer.PayCurrencyType == Token ? "<sprite=Token>" : "<sprite=Money>",
                      static_cast<int>(offer.PayCurrencyPrice));
    }

    std::string OwnedText() const override {
        if (Offer().CanBePurchased()) return {};
        return TextLocalizer::GetStringFromMainTable(IsForAdvertisement() ? "WATCHED" : "PURCHASED");
    }

    void Buy() override {
        if (!IsForAdvertisement()) return Data->OnPurchase->Purchase(*Data);
        advButton->Serve();
    }

    void OnRewardAdvFinished(bool isFinished) {
        if (!isFinished) return AdvRewardButton::ExplainEarlyClose();
        if (Offer().CanBePurchased()) Data->OnPurchase->Purchase(*Data);
        Refresh();
    }

    Ref<Label> valueText;
    Ref<AdvRewardButton> advButton;
};

/// The daily offers of the store, under the time left until the next set.
class IAPTimedOfferPackSectionUI : public IAPSectionUI {
public:
    void Describe(Fields& fields) override {
        IAPSectionUI::Describe(fields);
        FIELDS(titleText, _itemTemplate);
    }

    void OnActivated() override { _refreshNow = true; }

    void FrameUpdate() override {
        if (std::exchange(_refreshNow, false) || Time::SecondTurned()) Refresh();
    }

private:
    bool CanLoadItems() const override { return !TimedOfferPacksManager::CurrentTimedPackData().empty(); }

    void CreateItems() override {
        _setVersion = TimedOfferPacksManager::SetVersion();
        for (const IAPTimedOfferItemData* item : TimedOfferPacksManager::CurrentTimedPackData()) {
            // An offer that the catalogue has dropped since the set was drawn leaves a gap rather than a blank card.
            if (item != nullptr) AddCard(_itemTemplate, *item);
        }
        ShowTimeLeft();
    }

    void Refresh() {
        // A new set would take away the card of an offer whose advertisement is on screen, and its reward with it: the
        // set changes once the advertisement is over.
        if (!UIManager::isAdShow) {
            if (TimedOfferPacksManager::GetRemainingTime() <= TimeSpan()) TimedOfferPacksManager::Init();
            if (TimedOfferPacksManager::SetVersion() != _setVersion) Init();
        }
        ShowTimeLeft();
    }

    void ShowTimeLeft() {
        // Whole hours, so that a new window of a day reads 24:00:00 rather than 00:00:00.
        titleText->SetText(OfferCountdownText(TimedOfferPacksManager::GetRemainingTime()));
    }

    Ref<Label> titleText;
    Template<IAPItemUI> _itemTemplate;
    bool _refreshNow = true;
    int _setVersion = -1;
};

}  // namespace

REGISTER_COMPONENT(IAPTimedOfferItemUI);
REGISTER_COMPONENT(IAPTimedOfferPackSectionUI);

}  // namespace redoubt
