// The all-in-one offer on screen: its dialog, its bundles' cards and the menu's button to it.

#include <limits>

#include "app/localization/text_localizer.h"
#include "app/resources/asset_loader.h"
#include "app/screens/ui_manager.h"
#include "app/screens/ui_screen.h"
#include "base/format.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "liveops/skins/saint_patrick_character.h"
#include "liveops/skins/timed_sale_pack_skin_type.h"
#include "liveops/skins/utils_event.h"
#include "platform/storage/preferences.h"
#include "store/catalogue/iap_manager.h"
#include "store/catalogue/products.h"
#include "store/core/store_manager.h"
#include "store/offers/all_in_one_offer_manager.h"
#include "store/offers/offer_widgets.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

namespace {

std::string OfferSkinName() {
    return UtilsEvent::NameOfEvent(AllInOneOfferManager::Skin());
}

/// Matched exactly: the offer's ids are its own.
const IAPAllInOneOfferItemData* BundleOf(const std::string& productId) {
    for (const IAPAllInOneOfferItemData& item : IAPManager::AllInOneOfferItemData()) {
        if (item.ID() == productId) return &item;
    }
    return nullptr;
}

/// A bundle of the all-in-one offer. The main card shows only its picture and "Buy all"; the others list what they
/// hold.
class AllInOneOfferItemUI : public IAPItemUI {
public:
    void Describe(Fields& fields) override {
        IAPItemUI::Describe(fields);
        FIELDS(_isMainOffer, _off, _rewardTemplate, _rewardsContainer);
    }

    void Refresh() override {
        IAPItemUI::Refresh();
        if (Data == nullptr || _isMainOffer) return;
        _off->SetText(Format(TextLocalizer::GetStringFromMainTable("ALL_IN_ONE_OFF"), Bundle().PercentageDiscount));
        if (_rewardsOf != Data) ShowRewards();
    }

private:
    const IAPAllInOneOfferItemData& Bundle() const { return DataAs<IAPAllInOneOfferItemData>(); }

    /// The seasonal title only in the Chinese new year's dress; the plain one in any other.
    std::string Title() const override {
        if (_isMainOffer) return {};
        const bool isSeasonal = AllInOneOfferManager::Skin() == TimedSalePackSkinType::ChineseNewYear;
        return (isSeasonal ? Bundle().Title : Bundle().GeneralTitle).Text();
    }

    std::string PriceText() const override {
        std::string price = IAPItemUI::PriceText();
        if (!_isMainOffer || price.empty()) return price;
        return Format(TextLocalizer::GetStringFromMainTable("BUY_ALL"), price);
    }

    void ShowRewards() {
        _rewardsOf = Data;
        _rewardsContainer->DestroyChildren();
        const IAPAllInOneOfferItemData& bundle = Bundle();
        // The plus signs join the rewards of a row; one before the first of a row would hang over the card's edge.
        const Ref<Grid> grid = _rewardsContainer->Get<Grid>();
        const int perRow = grid && grid->Columns() > 0 ? grid->Columns() : std::numeric_limits<int>::max();
        auto add = [this, perRow, index = 0](const Picture& icon, const std::string& text, float height) mutable {
            _rewardTemplate.Create(_rewardsContainer)->Init(icon, text, index++ % perRow != 0, height);
        };
        const auto times = [](int amount) { return Format("x{0}", amount); };
        // The currencies' pictures are drawn smaller than the powers'.
        if (bundle.HardCurrencyAmount > 0) add(bundle.HardCurrencyIcon, times(bundle.HardCurrencyAmount), 60);
        if (bundle.SoftCurrencyAmount > 0) add(bundle.SoftCurrencyIcon, times(bundle.SoftCurrencyAmount), 60);
        for (const Receipt::Chip& power : PowerChips(bundle.ExtraPowers)) add(power.picture, power.text, -1);
    }

    bool _isMainOffer = false;
    OptionalRef<Label> _off;
    Template<IAPMainOfferPackItemUIReward> _rewardTemplate;
    OptionalRef<Object> _rewardsContainer;
    const IAPItemData* _rewardsOf = nullptr;
};

/// The all-in-one offer's dialog, in the offer's skin: the bundle of everything, the smaller bundles and the time left.
class AllInOneOffersDialog : public UIScreen {
public:
    void Describe(Fields& fields) override {
        FIELDS(_mainOffer, _itemsContainer, _itemTemplate, _timerText, _container, bgParent, ForgroundParent, _mascot,
               _closeButton);
    }

    void OnCreated() override {
        _closeButton->Clicked.Connect(this, &AllInOneOffersDialog::OnCloseClicked);
        _containerPosition = _container->LocalPosition();
        const std::string name = OfferSkinName();
        if (name.empty()) return;
        for (const auto& [prefix, parent] : {std::pair{"AllInOne_BG_", bgParent}, {"AllInOne_FG_", ForgroundParent}}) {
            if (const Template<> art = AssetLoader::LoadTemplate(prefix + name)) art.Create(parent)->MoveToBack();
        }
    }

    void FrameUpdate() override {
        if (Time::SecondTurned()) RefreshTimer();
    }

private:
    void Initialize() override {
        _itemsContainer->DestroyChildren();
        const std::vector<std::string>& products = AllInOneOfferManager::Products();
        // Without a bundle of everything in the catalogue the dialog offers the others alone.
        const IAPAllInOneOfferItemData* main = products.empty() ? nullptr : BundleOf(products[0]);
        _mainOffer->Host().SetActive(main != nullptr);
        if (main != nullptr) _mainOffer->Init(*main);
        for (size_t index = 1; index < products.size(); ++index) {
            for (const IAPAllInOneOfferItemData& item : IAPManager::AllInOneOfferItemData()) {
                if (item.ID() == products[index]) _itemTemplate.Create(_itemsContainer)->Init(item);
            }
        }
        RefreshTimer();
        using enum TimedSalePackSkinType;
        const TimedSalePackSkinType skin = AllInOneOfferManager::Skin();
        const bool makesRoom = skin == SaintPatrick || skin == EasterDay || skin == MemorialDay || skin == Junteenth ||
                               skin == ForthOfJuly || skin == BastilleDay;
        _container->SetLocalPosition(makesRoom ? Vec2(-45, _containerPosition.y) : _containerPosition);
    }

    void OnCloseClicked() { Close(); }

    void OnCloseStarted() override {
        if (_mascot) _mascot->Hide();
    }

    void RefreshTimer() {
        _timerText->SetWording(
            [] { return OfferWindowText(AllInOneOfferManager::IsActive(), AllInOneOfferManager::TimeSpanLeft()); });
    }

    Ref<IAPItemUI> _mainOffer;
    Ref<Object> _itemsContainer;
    Template<IAPItemUI> _itemTemplate;
    Ref<Label> _timerText;
    Ref<Object> _container;
    Vec2 _containerPosition{};
    Ref<Object> bgParent;
    Ref<Object> ForgroundParent;
    OptionalRef<SaintPatrickCharacter> _mascot;
    Ref<Button> _closeButton;
};

/// The menu's way to the all-in-one offer while it runs, with the skin's picture; in the Easter dress a rabbit instead.
class AllInOneLiveOpsOfferMainUIButton : public OfferMenuButton {
public:
    void Describe(Fields& fields) override {
        OfferMenuButton::Describe(fields);
        FIELDS(_rabbit);
    }

private:
    void ReloadWindow() override { AllInOneOfferManager::RefreshData(); }
    bool IsRunning() const override { return AllInOneOfferManager::IsActive(); }
    std::string TimeLeft() const override { return AllInOneOfferManager::TimeLeft(); }
    int64_t WindowId() const override { return AllInOneOfferManager::Id(); }
    std::string_view SeenKeyPattern() const override { return "AllInOne_Offer_{0}"; }
    void Open() override { UIManager::OpenPanel(ScreenIds::AllInOneOffers, ScreenLocationTypes::PopUp); }

    void ShowLook(Image& picture) override {
        const bool isEaster = AllInOneOfferManager::Skin() == TimedSalePackSkinType::EasterDay;
        picture.Host().SetActive(!isEaster);
        if (_rabbit) _rabbit->SetActive(isEaster);
        if (const Picture icon = AssetLoader::LoadSprite(OfferSkinName() + "-Icon")) picture.SetPicture(icon);
    }

    OptionalRef<Object> _rabbit;
};

}  // namespace

REGISTER_COMPONENT(AllInOneOfferItemUI);
REGISTER_COMPONENT(AllInOneOffersDialog);
REGISTER_COMPONENT(AllInOneLiveOpsOfferMainUIButton);

}  // namespace redoubt
