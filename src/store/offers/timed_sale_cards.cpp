#include "app/localization/text_localizer.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "liveops/skins/timed_sale_pack_skin_type.h"
#include "store/catalogue/iap_manager.h"
#include "store/catalogue/products.h"
#include "store/offers/offer_widgets.h"
#include "store/offers/timed_sale_packs_manager.h"
#include "store/screens/iap_section_ui.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

namespace {

/// A pack of the timed sale: its discount, its bullets and the extra powers beside them.
class IAPTimedSaleItemUI : public IAPItemUI {
public:
    void Describe(Fields& fields) override {
        IAPItemUI::Describe(fields);
        FIELDS(_valueTxt, _offTxt, _extraPowersContainer, _extraPowerTemplate);
    }

    void Refresh() override {
        IAPItemUI::Refresh();
        if (Data == nullptr) return;
        const IAPTimedSaleItemData& pack = DataAs<IAPTimedSaleItemData>();
        _offTxt->SetText(Format("{0}%", pack.Off));
        _valueTxt->SetText(std::to_string(pack.HardCurrency));
        if (_rowsOf != Data) ShowExtraPowers(pack);
    }

private:
    std::string Title() const override { return DataAs<IAPTimedSaleItemData>().Title.Text(); }

    void ShowExtraPowers(const IAPTimedSaleItemData& pack) {
        _rowsOf = Data;
        if (!_extraPowersContainer) return;
        _extraPowersContainer->DestroyChildren();
        for (const Receipt::Chip& power : PowerChips(pack.ExtraPowers))
            _extraPowerTemplate.Create(_extraPowersContainer)->Init(power.picture, power.text);
    }

    Ref<Label> _valueTxt;
    Ref<Label> _offTxt;
    OptionalRef<Object> _extraPowersContainer;
    Template<IAPMainOfferPackItemUIReward> _extraPowerTemplate;
    const IAPItemData* _rowsOf = nullptr;
};

/// The packs of a running timed sale, beside a chest that opens once the section has come into view. It is built when
/// the store opens during the sale, and keeps its packs if the sale ends while the store is open.
class IAPTimedSaleSectionUI : public IAPSectionUI {
public:
    void Describe(Fields& fields) override {
        IAPSectionUI::Describe(fields);
        FIELDS(_timer, _animator, _rectToggle);
    }

    void OnActivated() override {
        _delayOpenChest = 0.4f;
        if (_isChestOpened) _animator->SetFlag("IsOpened", true);
        RefreshTimer();
    }

    void FrameUpdate() override {
        if (Time::SecondTurned()) RefreshTimer();
        if (CanOpenChest()) _animator->Trigger("Open");
    }

    /// Once built, under "Offer ended" too, until the store opens again.
    void CheckActive() override {
        if (!IsActive()) IAPSectionUI::CheckActive();
    }

private:
    bool CanLoadItems() const override { return TimedSalePacksManager::IsActive(); }

    void CreateItems() override {
        using enum TimedSalePackSkinType;
        const TimedSalePackSkinType skin = TimedSalePacksManager::Skin();
        const bool isWinter = skin == Christmas || skin == NewYear;
        const std::vector<std::string>& onSale = TimedSalePacksManager::Products();
        for (const IAPTimedSaleItemData& pack : IAPManager::TimedSalePacks().Data) {
            if (std::ranges::find(onSale, pack.ID()) == onSale.end()) continue;
            AddCard(isWinter && pack.ChristmasTemplate ? pack.ChristmasTemplate : pack.Template, pack, true);
        }
        RefreshTimer();
    }

    void RefreshTimer() {
        if (!IsActive()) return;
        _timer->SetWording(
            [] { return OfferWindowText(TimedSalePacksManager::IsActive(), TimedSalePacksManager::TimeSpanLeft()); });
    }

    /// Once, after a moment, when the whole chest is within the screen's width.
    bool CanOpenChest() {
        if (_delayOpenChest >= 0) {
            _delayOpenChest -= Time::RealDelta();
            return false;
        }
        if (_isChestOpened || !IsRectTransformOnScreen(*_rectToggle)) return false;
        _isChestOpened = true;
        return true;
    }

    static bool IsRectTransformOnScreen(const Box& box) {
        const Rect bounds = box.ScreenBounds();
        return bounds.min.x >= 0 && bounds.max.x <= Screen::Size().x;
    }

    Ref<Label> _timer;
    Ref<Animator> _animator;
    Ref<Box> _rectToggle;
    float _delayOpenChest = 0.4f;
    bool _isChestOpened = false;
};

}  // namespace

REGISTER_COMPONENT(IAPTimedSaleItemUI);
REGISTER_COMPONENT(IAPTimedSaleSectionUI);

}  // namespace redoubt
