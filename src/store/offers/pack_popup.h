#pragma once

#include <vector>

#include "app/screens/ui_screen.h"
#include "engine/assets/template.h"
#include "store/offers/active_offer_pack.h"

namespace redoubt {

class Button;
class CrossedOutPrice;
class IAPMainOfferPackItemUIReward;
class Image;
class Label;
struct IAPOfferPackItemData;

/// The place of one pack in the pop-up: what it holds, its discount and its buy button.
class PackSlot : public Component {
public:
    void Describe(Fields& fields) override;

private:
    friend class Pack;

    Ref<Image> _picture;
    Ref<Image> softIcon;
    Ref<Image> hardIcon;
    Ref<Label> cashAmount;
    Ref<Label> tokenAmount;
    Ref<Label> percentage;
    Ref<Label> price;
    Ref<CrossedOutPrice> notPrice;
    Ref<Object> extras;
    Ref<Button> buyButton;
    Ref<Object> buyContent;
    Ref<Object> buyLoading;
};

/// The pop-up of the running personal offers. One class serves the single pack, the pair and the double starter;
/// each opening fills it anew from the offers that still run, so it never sells one that has ended.
class Pack : public UIScreen {
public:
    /// The buy button of a slot. A slot left over from an offer that has gone does nothing.
    void Purchase(size_t index);
    void Exit() { Close(); }

    /// Once the store is ready: the prices can be shown.
    void Refresh();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void FrameUpdate() override;

private:
    void Initialize() override { Show(); }
    void Show();
    void ShowPrice(const PackSlot& slot, const IAPOfferPackItemData& pack);
    /// Told again if the player switches the language.
    void ShowTimeLeft(OfferPackType type);

    std::vector<Ref<PackSlot>> _slots;
    Ref<Label> title;
    Ref<Label> duration;
    Ref<Object> allofMyStuff;
    Template<IAPMainOfferPackItemUIReward> _rewardTemplate;
    Ref<Button> _closeButton;

    std::vector<const IAPOfferPackItemData*> _currentOffers;
    bool _iswaiting = false;
};

}  // namespace redoubt
