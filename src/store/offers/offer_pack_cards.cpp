/*
 * Builds the store's cards for personal offers and the two sections that hold them, one for the
 * campaign and one for events. A section takes the running offers, looks up each type in its own
 * catalogue, passes over types not found there, and makes a card from the template the pack names.
 * The card creates its reward views once for a pack and rewrites price, tag and timer at each
 * Refresh. The starter and event cards inherit all this and change only the popularity tag or the
 * clock.
 */
#include <algorithm>

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "state/game_state_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/offers/offer_pack_manager.h"
#include "store/offers/offer_pack_views.h"
#include "store/offers/offer_widgets.h"
#include "store/screens/iap_section_ui.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

namespace {

/// The store's card of a personal offer: what the pack holds, its discount, the price it would cost without it and the
/// time left. It shows "purchased" from the moment it is bought until the store is built again.
class IAPMainOfferPackItemUI : public IAPItemUI {
public:
    void Describe(Fields& fields) override {
        IAPItemUI::Describe(fields);
        FIELDS(_rewardTemplate, _rewardContainer, _timerText, _extraPowerTemplate, _extraPowersContainer, _noPricetxt);
    }

    void OnActivated() override {
        IAPItemUI::OnActivated();
        EventManager::SubscribeWhileActive(EventKeys::ON_PRODUCT_PURCHASED, this, &IAPMainOfferPackItemUI::OnPurchased);
    }

    void Refresh() override {
        if (Data == nullptr) return;
        // Rewards are rebuilt only when the card has been given another pack. Refresh also runs
        // after a purchase, and the same views can then stay.
        if (_shown != Data) ShowRewards();
        IAPItemUI::Refresh();
        SetNoPriceText();
        SetTimerText();
    }

    void OnPurchased(const std::string& id) {
        // The event reports purchases of any product, so the id must match this card's own.
        if (Data == nullptr || id != Data->ID()) return;
        // Set before Refresh, because OwnedText reads it there.
        isPurchased = true;
        Refresh();
    }

    void SetNoPriceText() {
        // The crossed-out price is optional in a template; the pack's percentage is what it needs
        // to work out the price without the discount.
        if (_noPricetxt) _noPricetxt->Show(Data->ID(), Pack().Percentage);
    }

    // Virtual so that the event card can hide its clock. Here a missing timer text leaves the last
    // one standing.
    virtual void SetTimerText() {
        if (!_timerText) return;
        if (const auto text = OfferPackTimerText(Pack().Type)) _timerText->SetText(*text);
    }

protected:
    // Needs Data to be set and to point to an offer pack, which is why Refresh and OnPurchased
    // return early when it is null.
    const IAPOfferPackItemData& Pack() const { return DataAs<IAPOfferPackItemData>(); }

    Ref<Label> _timerText;

private:
    std::string Title() const override { return Pack().Title.Text(); }
    // A percentage of 30 gives "30%"; at 0 the tag is empty, so a pack without a discount does not
    // advertise one.
    std::string TagText() const override { return Pack().Percentage > 0 ? Format("{0}%", Pack().Percentage) : ""; }
    std::string OwnedText() const override { return isPurchased ? Translations::Get("PURCHASED") : ""; }

    void ShowRewards() {
        _shown = Data;
        // Removes the former pack's views; without this, a card given a second pack would show the
        // rewards of both.
        _rewardContainer->DestroyChildren();
        _rewardTemplate.Create(_rewardContainer)
            ->Init(Pack().SoftCurrencyIcon, std::to_string(int{Pack().SoftCurrencyAmount}), false);
        _rewardTemplate.Create(_rewardContainer)
            ->Init(Pack().HardCurrencyIcon, std::to_string(int{Pack().HardCurrencyAmount}));
        if (_extraPowersContainer) {
            // The container is hidden when ShowExtraRewards returns false, so no empty frame
            // remains.
            _extraPowersContainer->SetActive(ShowExtraRewards(_extraPowersContainer, _extraPowerTemplate, Pack()));
        }
    }

    Template<IAPMainOfferPackItemUIReward> _rewardTemplate;
    Ref<Object> _rewardContainer;
    Template<IAPMainOfferPackItemUIReward> _extraPowerTemplate;
    Ref<Object> _extraPowersContainer;
    Ref<CrossedOutPrice> _noPricetxt;
    // The pack whose rewards are on the card now. It is compared by address, so only a different
    // catalogue entry causes a rebuild.
    const IAPItemData* _shown = nullptr;
    bool isPurchased = false;
};

/// The card of the first pack that a player is offered, which no popularity tag crowds.
class IAPStarterOfferPackItemUI : public IAPMainOfferPackItemUI {
    PopularType Popularity() const override { return PopularType::None; }
};

/// A personal offer of an event, paid in the event's cash. Its clock goes once the offer has ended.
class IAPEventOfferPackItemUI : public IAPMainOfferPackItemUI {
    void SetTimerText() override {
        if (!_timerText) return;
        // Asked at each refresh, so the clock comes back if an offer of this type runs again.
        const bool running = OfferPackManager::IsActive(Pack().Type);
        _timerText->Host().SetActive(running);
        if (running) IAPMainOfferPackItemUI::SetTimerText();
    }
};

/// The two starter packs side by side under one title.
class IAPDubleOfferPackItemUI : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(title, iAPMainOffer1PackItemUI, iAPMainOffer2PackItemUI); }

    // Fills one half of the card at each call: Starter1 goes to the first place, any other type to
    // the second. The section calls it once for each starter pack.
    void Init(const IAPOfferPackItemData& data) {
        const bool isFirst = data.Type == OfferPackType::Starter1;
        title->SetKey(isFirst ? "STARTER_PACK_TITLE" : "OFFER_PACK_TITLE");
        (isFirst ? iAPMainOffer1PackItemUI : iAPMainOffer2PackItemUI)->Init(data);
    }

private:
    Ref<Label> title;
    Ref<IAPMainOfferPackItemUI> iAPMainOffer1PackItemUI;
    Ref<IAPMainOfferPackItemUI> iAPMainOffer2PackItemUI;
};

// Goes by the enumerator's name, matching case: any type with "Start" in it counts. Naming a new
// type that way brings it into the shared card.
bool IsStarter(OfferPackType type) {
    return NameOf(type).find("Start") != std::string_view::npos;
}

/// The personal offers that run now, while the campaign is played. The two starter packs of a double offer share a
/// card.
class IAPMainOfferPackSectionUI : public IAPSectionUI {
    // Uses the same lookup as CreateItems, so the section does not open without a card to show.
    bool CanLoadItems() const override {
        if (GameManager::CurrentContentMode() != ContentMode::Main) return false;
        return std::ranges::any_of(OfferPackManager::GetActiveOffers(), [](const ActiveOfferPack& offer) {
            return IAPManager::MainOfferPacks().GetDataFromType(offer.Type) != nullptr;
        });
    }

    void CreateItems() override {
        _itemsInstance.clear();
        _itemsDubleInstance.clear();
        const std::vector<ActiveOfferPack> offers = OfferPackManager::GetActiveOffers();
        // Counted before the loop, because the first starter met must already know whether another
        // will share its card.
        const auto starters = std::ranges::count_if(offers, [](const auto& offer) { return IsStarter(offer.Type); });
        for (const ActiveOfferPack& offer : offers) {
            const IAPOfferPackItemData* pack = IAPManager::MainOfferPacks().GetDataFromType(offer.Type);
            if (pack == nullptr) continue;
            if (starters > 1 && IsStarter(offer.Type)) {
                // The first starter creates the shared card from its own pack's template, and the
                // next one finds it there and fills the other half. Two starters and one other
                // pack thus give one double card and one single card.
                if (_itemsDubleInstance.empty()) {
                    _itemsDubleInstance.push_back(pack->TemplateDuble.Create(_cards)->Get<IAPDubleOfferPackItemUI>());
                }
                _itemsDubleInstance.front()->Init(*pack);
            } else {
                // A starter that runs alone also lands here and gets an ordinary card of its own.
                _itemsInstance.push_back(AddCard(pack->Template, *pack, true));
            }
        }
    }

    std::vector<Ref<IAPItemUI>> _itemsInstance;
    std::vector<Ref<IAPDubleOfferPackItemUI>> _itemsDubleInstance;
};

/// The one personal offer of the event being played that was made last and still runs.
class IAPEventOfferPackSectionUI : public IAPSectionUI {
    // Finds the running offer with the greatest start among those the event catalogue knows, or
    // null if there is none. Of two that started together, the first listed is kept.
    static const IAPOfferPackItemData* Latest() {
        const IAPOfferPackItemData* latest = nullptr;
        int64_t latestStart = 0;
        for (const ActiveOfferPack& offer : OfferPackManager::GetActiveOffers()) {
            const IAPOfferPackItemData* pack = IAPManager::Config().EventOfferPacks.GetDataFromType(offer.Type);
            if (pack == nullptr || (latest != nullptr && offer.StartDate <= latestStart)) continue;
            latest = pack;
            latestStart = offer.StartDate;
        }
        return latest;
    }

    bool CanLoadItems() const override {
        return GameManager::CurrentContentMode() == ContentMode::Event && Latest() != nullptr;
    }

    void CreateItems() override {
        // Chosen anew rather than carried over from CanLoadItems, since the offer may have ended
        // in between; no card is made then.
        if (const IAPOfferPackItemData* pack = Latest()) _itemInstance = AddCard(pack->Template, *pack, true);
    }

    Ref<IAPItemUI> _itemInstance;
};

}  // namespace

REGISTER_COMPONENT(IAPMainOfferPackItemUI);
REGISTER_COMPONENT(IAPStarterOfferPackItemUI);
REGISTER_COMPONENT(IAPEventOfferPackItemUI);
REGISTER_COMPONENT(IAPDubleOfferPackItemUI);
REGISTER_COMPONENT(IAPMainOfferPackSectionUI);
REGISTER_COMPONENT(IAPEventOfferPackSectionUI);

}  // namespace redoubt
