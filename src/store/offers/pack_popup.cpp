/*
 * Fills a fixed row of slots from the personal offers that are running and keeps their countdown
 * and buy buttons working. `Show` builds `_currentOffers` alongside the slots, so entry N is the
 * pack drawn in slot N, and `Purchase` relies on that pairing to turn a click into a product id.
 * If the store is not ready, the slots show their loading state, and `Refresh` runs `Show` again
 * on the store's event. Meanwhile `FrameUpdate` renews the countdown once a second without
 * refilling the slots.
 */
#include "store/offers/pack_popup.h"

#include "app/events/event_manager.h"
#include "base/format.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/purchases/purchasing.h"
#include "store/catalogue/iap_manager.h"
#include "store/core/store_manager.h"
#include "store/offers/offer_pack_manager.h"
#include "store/offers/offer_pack_views.h"
#include "store/offers/offer_widgets.h"

namespace redoubt {

REGISTER_COMPONENT(PackSlot);
REGISTER_COMPONENT(Pack);

void PackSlot::Describe(Fields& fields) {
    FIELDS(_picture, softIcon, hardIcon, cashAmount, tokenAmount, percentage, price, notPrice, extras, buyButton,
           buyContent, buyLoading);
}

void Pack::Describe(Fields& fields) {
    FIELDS(_slots, title, duration, allofMyStuff, _rewardTemplate, _closeButton);
}

void Pack::OnCreated() {
    _closeButton->Clicked.Connect(this, [this] { Exit(); });
    for (size_t index = 0; index < _slots.size(); ++index) {
        // The index is captured by value and looked up in `_currentOffers` at the click, so this
        // one connection serves whatever later fills put in the slot.
        _slots[index]->buyButton->Clicked.Connect(this, [this, index] { Purchase(index); });
    }
}

void Pack::OnActivated() {
    allofMyStuff->SetActive(true);
    allofMyStuff->SetLocalScale(0.3f);
    // Real time keeps the opening animation independent of the game's time scale.
    Tween::Scale(allofMyStuff, 1, 0.3f).With(Ease::InOutQuad).InRealTime();
    // Leaving ends a wait for the store; the next opening asks again.
    _iswaiting = false;
}

void Pack::Show() {
    _currentOffers.clear();
    const bool storeReady = StoreManager::IsInited();
    const std::vector<ActiveOfferPack> offers = OfferPackManager::GetActiveOffers();
    for (const ActiveOfferPack& offer : offers) {
        const IAPOfferPackItemData* pack = IAPManager::MainOfferPacks().GetDataFromType(offer.Type);
        // Offers without catalogue data take no slot, and those beyond the last slot are dropped.
        // With two slots and three offers, the second lacking data, the first and third fill slots
        // 0 and 1.
        if (pack == nullptr || _currentOffers.size() == _slots.size()) continue;
        const PackSlot& slot = *_slots[_currentOffers.size()];
        _currentOffers.push_back(pack);

        slot._picture->SetPicture(pack->Icon);
        slot.softIcon->SetPicture(pack->SoftCurrencyIcon);
        slot.hardIcon->SetPicture(pack->HardCurrencyIcon);
        slot.extras->SetActive(ShowExtraRewards(slot.extras, _rewardTemplate, *pack));
        title->SetKey(pack->Type == OfferPackType::Starter ? "STARTER_PACK_TITLE" : "OFFER_PACK_TITLE");
        slot.cashAmount->SetText(Format("x{0}", int{pack->SoftCurrencyAmount}));
        slot.tokenAmount->SetText(Format("x{0}", int{pack->HardCurrencyAmount}));
        slot.percentage->SetText(Format("{0}%", pack->Percentage));
        slot.buyContent->SetActive(storeReady);
        slot.buyLoading->SetActive(!storeReady);
        if (storeReady) ShowPrice(slot, *pack);
    }
    // Hides the slots that this fill did not reach, which may still hold packs from an earlier
    // one.
    for (size_t index = 0; index < _slots.size(); ++index)
        _slots[index]->Host().SetActive(index < _currentOffers.size());
    if (!_currentOffers.empty()) ShowTimeLeft(_currentOffers.front()->Type);

    // The flag keeps a repeated `Show` from subscribing a second time during the same wait.
    if (!storeReady && !_iswaiting) {
        _iswaiting = true;
        EventManager::SubscribeWhileActive(EventKeys::ON_STORE_INITIALIZED, this, &Pack::Refresh);
    }
}

void Pack::ShowPrice(const PackSlot& slot, const IAPOfferPackItemData& pack) {
    const Product* product = StoreManager::GetProductFromId(pack.ID());
    // Without a product the price labels keep what they had.
    if (product == nullptr) return;
    slot.price->SetText(StoreManager::GetPriceString(*product));
    slot.notPrice->Show(pack.ID(), pack.Percentage);
}

void Pack::Refresh() {
    if (!_iswaiting) return;
    // Cleared before `Show`, which sets it again if the store is still not ready.
    _iswaiting = false;
    Show();
}

void Pack::FrameUpdate() {
    if (!Time::SecondTurned() || _currentOffers.empty()) return;
    // Once every offer shown has ended the countdown says so, rather than resting on its last second.
    const std::vector<ActiveOfferPack> running = OfferPackManager::GetActiveOffers();
    const OfferPackType type = running.empty() ? _currentOffers.front()->Type : running.front().Type;
    ShowTimeLeft(type);
}

void Pack::ShowTimeLeft(OfferPackType type) {
    // An offer type without a timer text leaves the present wording alone.
    if (!OfferPackTimerText(type)) return;
    duration->SetWording([type] { return OfferPackTimerText(type).value_or(""); });
}

void Pack::Purchase(size_t index) {
    if (index >= _currentOffers.size()) return;
    StoreManager::Purchase(_currentOffers[index]->ID());
}

}  // namespace redoubt
