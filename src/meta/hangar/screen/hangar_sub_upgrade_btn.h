#pragma once

#include "meta/hangar/hangar_step.h"
#include "meta/hangar/screen/hnager_btn_base.h"

namespace redoubt {

class Animator;
class DeliveryTimer;
class Label;

/// The card that sells one step. It keeps nothing of its own: for sale, on its way or sold is read from the player's
/// record at every refresh and every tap.
class HangarSubUpgradeBtn : public HnagerBtnBase {
public:
    void Setup(const HangarStep& step);
    const HangarStep& Step() const { return _step; }
    void Refresh() override;
    /// Buys it at once, at the main price.
    void OnClicked() override { Purchase(false); }
    void OnDeliveryClicked();
    /// Has the badges and every button of the hangar look at the record again.
    static void RefreshHangar();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void RefreshBtn();
    void ChangeStateToNormal();
    void ChangeStateToDelivery();
    void ChangeStateToSold();
    std::string MainPriceText() const;

    bool IsInDelivery() const;
    void Purchase(bool byDelivery);
    bool Pay() const;
    void Grant() const;

    Ref<Image> _img;
    Ref<Label> _title;
    Ref<Label> _desc;
    Ref<Object> _buttons;
    Ref<Label> _price;
    Ref<Image> priceButtonImage;
    Ref<Button> _priceBtn2;
    Ref<Label> _price2;
    Ref<Label> _deliveryTime;
    Ref<Button> _delivery;
    Ref<DeliveryTimer> deliveryTimer;
    Ref<Object> _unlockLevelBtn;
    Ref<Label> _unlockLevel;
    Ref<Object> _lockCover;
    Ref<Object> _soldMark;
    Ref<Animator> _animator;
    /// The main price button: for sale, below its unlock level, and sold.
    Picture _fullBtnSprite;
    Picture _lockedBtnSprite;
    Picture _soldBtnSprite;

    HangarStep _step;
};

}  // namespace redoubt
