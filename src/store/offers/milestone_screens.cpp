// The milestone offer on screen: the chain's dialog, its cards and arrows, and the menu's button to it.

#include <utility>

#include "app/events/event_manager.h"
#include "app/localization/text_localizer.h"
#include "app/resources/asset_loader.h"
#include "app/resources/common_resource_manager.h"
#include "app/screens/ui_manager.h"
#include "app/screens/ui_screen.h"
#include "app/toasts/toast_manager.h"
#include "base/color.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/skins/timed_sale_pack_skin_type.h"
#include "liveops/skins/utils_event.h"
#include "store/ads/ad_manager.h"
#include "store/catalogue/products.h"
#include "store/offers/milestone_offer_data.h"
#include "store/offers/milestone_offer_manager.h"
#include "store/offers/offer_widgets.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

namespace {

using ItemState = MilestoneOfferManager::ItemState;

/// The images of a card's skin background, which grey out with the card.
class MilestoneOfferItemTemplateUI : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(images); }
    /// Greyscale, or each image's own look.
    void ChangeMaterial(bool greyscale) {
        for (const Ref<Image>& image : images) image->SetGreyscale(greyscale);
    }

private:
    std::vector<Ref<Image>> images;
};

/// One step of the chain: locked, to be taken now, or taken. The one to take is taken for free, for an advertisement
/// or for money.
class MilestoneOfferItemUI : public IAPItemUI {
public:
    void Describe(Fields& fields) override {
        IAPItemUI::Describe(fields);
        FIELDS(_amount, _statusImage);
        fields.Add("AdIcon", _adIcon);
        FIELDS(_highlight, _flag, _images, bgParent);
    }

    void OnCreated() override {
        IAPItemUI::OnCreated();
        // The glow frames the card from behind, and the skin's background lies under the card's face.
        _highlight->MoveToBack();
        // The order of these two calls matters: the later one ends up hindmost, so the background
        // lies below the glow too.
        bgParent->MoveToBack();
        const std::string skin = NameOf(MilestoneOfferManager::Skin());
        // A skin without a template of this name leaves the card without a background; UpdateState
        // then has nothing extra to grey out.
        if (const Template<> art = AssetLoader::LoadTemplate("Milestone_Item_Back_" + skin)) {
            const Ref<Object> back = art.Create(bgParent);
            if (const auto images = back->Get<MilestoneOfferItemTemplateUI>()) milestoneOfferItemTemplateUI = images;
        }
    }

    // A card that is hidden gives up its wait, so an advertisement that loads afterwards is not
    // opened by it.
    void OnDeactivated() override { StopWaitingForAd(); }

    void Init(const MilestoneStep& step) {
        // Stored before the base class's Init, because the overrides it may call, such as Refresh
        // and PriceText, read the step. UpdateState comes last and settles the look from the saved
        // index.
        _step = step;
        IAPItemUI::Init(*step.item);
        _amount->SetText(std::to_string(step.item->Amount));
        UpdateState();
    }

    ItemState State() const { return _state; }

    // Derives the whole look from the step's state, so it can be repeated at will. The dialog
    // calls it on its cards after an item is taken, since one purchase changes two of them: the
    // step taken and the one it unlocks.
    void UpdateState() {
        _state = MilestoneOfferManager::StateOf(_step);
        const bool isActive = _state == ItemState::Active;
        // A locked step shows the lock, the other two states the tick; the active step's tick is
        // tinted, the rest stay white.
        _statusImage->SetPicture(CommonResourceManager::GetData(_state == ItemState::Locked ? "Lock" : "Tick"));
        _statusImage->SetColor(isActive ? Rgb(0xffeb04) : Rgb(0xffffff));
        _flag->SetActive(!isActive);
        // Only a collected card turns grey. A locked one keeps its colours and is told apart by
        // its lock.
        const bool greyscale = _state == ItemState::Collected;
        for (const Ref<Image>& image : _images) image->SetGreyscale(greyscale);
        if (milestoneOfferItemTemplateUI) milestoneOfferItemTemplateUI->ChangeMaterial(greyscale);
        _highlight->SetActive(isActive);
        // Comes after _state is set, because the price text and the advertisement icon are chosen
        // by it.
        Refresh();
    }

    void Refresh() override {
        IAPItemUI::Refresh();
        // The icon takes the place of a price on advertisement steps, locked ones included. It
        // goes while an advertisement is loading and once the step is collected.
        _adIcon->SetActive(!_isWaitingForLoadingAd && _state != ItemState::Collected &&
                           _step.purchaseType == PurchaseType::AdSupported);
    }

private:
    std::string Title() const override { return {}; }
    PopularType Popularity() const override { return PopularType::None; }

    std::string PriceText() const override {
        // The order of the checks decides: waiting hides the text whatever the payment, and a
        // collected step reads as collected whether it was free, watched or paid for.
        if (_isWaitingForLoadingAd) return {};
        if (_state == ItemState::Collected) return TextLocalizer::GetStringFromMainTable("COLLECTED");
        switch (_step.purchaseType) {
            case PurchaseType::Free: return TextLocalizer::GetStringFromMainTable("FREE");
            // A single space, not the empty text that stands for waiting; the icon set in Refresh
            // tells the player how this step is paid.
            case PurchaseType::AdSupported: return " ";
            default: return TextLocalizer::GetStringFromMainTable("TAP_FOR_INFO");
        }
    }

    void Buy() override {
        // Locked and collected steps ignore a tap, which keeps the chain in order and stops a step
        // from being taken twice.
        if (_state != ItemState::Active) return;
        switch (_step.purchaseType) {
            case PurchaseType::Paid: return IAPItemUI::Buy();
            case PurchaseType::AdSupported: return ShowAd();
            // A free step is handed over through the same OnPurchase call that follows a completed
            // advertisement; only paid steps go through the base class's Buy.
            default: return Data->OnPurchase->Purchase(*Data);
        }
    }

    // Shows a rewarded advertisement at once if one is ready; otherwise marks the card as waiting
    // and shows it when one has loaded. Further taps during the wait do nothing.
    void ShowAd() {
        if (_isWaitingForLoadingAd) return;
        StopWaitingForAd();
        const auto onFinished = [this](bool completed) {
            // An advertisement closed early grants nothing: the player gets a message, and the
            // step stays active for another try.
            if (!completed) return ToastManager::ShowLocalizedToast("BALLON_ONCLOSED_AD");
            Data->OnPurchase->Purchase(*Data);
        };
        if (AdManager::CanShowRewarded()) return AdManager::ShowRewarded("milestone_offer", onFinished, true);
        // The flag and the connection are in place before PrepareRewarded is called, so a load
        // that finishes within that call is still noticed.
        _isWaitingForLoadingAd = true;
        AdManager::OnRewardedLoaded.Connect(this, [this, onFinished] {
            StopWaitingForAd();
            if (AdManager::CanShowRewarded()) AdManager::ShowRewarded("milestone_offer", onFinished, true);
        });
        AdManager::PrepareRewarded();
        Refresh();
    }

    // Can be called whether or not the card is waiting. The exchange clears the flag and returns
    // its former value, so the card is redrawn only when a wait has really ended.
    void StopWaitingForAd() {
        AdManager::OnRewardedLoaded.Disconnect(this);
        if (!std::exchange(_isWaitingForLoadingAd, false)) return;
        Refresh();
    }

    Ref<Label> _amount;
    Ref<Image> _statusImage;
    Ref<Object> _adIcon;
    Ref<Object> _highlight;
    Ref<Object> _flag;
    std::vector<Ref<Image>> _images;
    Ref<Object> bgParent;
    // Stays unset when the skin has no background template, hence the check before its use.
    OptionalRef<MilestoneOfferItemTemplateUI> milestoneOfferItemTemplateUI;
    MilestoneStep _step;
    ItemState _state = ItemState::Locked;
    bool _isWaitingForLoadingAd = false;
};

/// The arrow from one step to the next: grey and still after a step taken, beating otherwise.
class MilestoneOfferItemNextUI : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_image, _anim); }

    // Runs when the arrow is made and again after each item taken. The pending start is cancelled
    // and the animation stopped first; otherwise a delayed beat could still set off an arrow that
    // has just turned grey.
    void Init(ItemState state, int animDelay) {
        _image->SetGreyscale(state == ItemState::Collected);
        _starting.Cancel();
        _anim->Stop();
        if (state != ItemState::Collected) _starting = Beat(animDelay);
    }

private:
    Task Beat(int animDelay) {
        // The delay is given in milliseconds: 300 becomes 0.3 seconds. The cast precedes the
        // division, as 300 / 1000 in whole numbers would be 0.
        co_await Seconds(static_cast<float>(animDelay) / 1000);
        _anim->Trigger("Beat");
    }

    Ref<Image> _image;
    Ref<Animator> _anim;
    // Kept so that Init can cancel a start whose delay has not yet run out.
    Task _starting;
};

/// The milestone offer's chain: its steps side by side with arrows between them, in the offer's skin.
class MilestoneOfferDialog : public UIScreen {
public:
    void Describe(Fields& fields) override {
        FIELDS(_itemContainer, _itemTemplate, _nextTemplate, _timerText, backParent, frontParent, _closeButton);
    }

    void OnCreated() override {
        _closeButton->Clicked.Connect(this, [this] { Close(); });
        backParent->MoveToBack();  // Behind the chain, though the template lists it after.
        const std::string name = UtilsEvent::NameOfEvent(MilestoneOfferManager::Skin());
        // A skin without an event name gets neither art layer; the chain itself is still shown.
        // The two layers are also loaded independently, so one may be present without the other.
        if (name.empty()) return;
        if (const Template<> art = AssetLoader::LoadTemplate("Milestone_Back_" + name)) art.Create(backParent);
        if (const Template<> art = AssetLoader::LoadTemplate("Milestone_Front_" + name)) art.Create(frontParent);
    }

    void OnActivated() override {
        MilestoneOfferManager::OnItemCollected.Connect(Activation(), [this] { UpdateItemsState(); });
    }

    void FrameUpdate() override {
        // The flag makes the first frame after Initialize write the text without waiting for the
        // second to turn. The exchange stands first in the condition, so the flag is cleared in
        // that same frame.
        if (!std::exchange(_refreshNow, false) && !Time::SecondTurned()) return;
        _timerText->SetWording(
            [] { return OfferWindowText(MilestoneOfferManager::IsActive(), MilestoneOfferManager::TimeSpanLeft()); });
    }

private:
    // Builds the row from nothing each time, dropping the old cards and arrows before their
    // references are replaced. Four steps give four cards with three arrows between them.
    void Initialize() override {
        _itemContainer->DestroyChildren();
        _items.clear();
        _nexts.clear();
        const std::vector<MilestoneStep> steps = MilestoneOfferManager::GetItemsData();
        for (size_t k = 0; k < steps.size(); ++k) {
            const Ref<MilestoneOfferItemUI> card = _itemTemplate.Create(_itemContainer);
            card->Init(steps[k]);
            _items.push_back(card);
            // No arrow follows the last card, so _nexts ends up one shorter than _items.
            if (k + 1 == steps.size()) break;
            const Ref<MilestoneOfferItemNextUI> next = _nextTemplate.Create(_itemContainer);
            // The delays grow along the row, 0, 150, 300 milliseconds and so on, so the beat seems
            // to travel from the first step to the last.
            next->Init(card->State(), static_cast<int>(k) * 150);
            _nexts.push_back(next);
        }
        _refreshNow = true;
    }

    // Updates the existing cards and arrows in place instead of building the row again.
    void UpdateItemsState() {
        for (size_t k = 0; k < _items.size(); ++k) {
            _items[k]->UpdateState();
            // Arrow k follows card k and takes its state, so the card must be updated first. The
            // bound leaves out the last card, which has no arrow; the delay of 0 drops the
            // staggered start used in Initialize.
            if (k < _nexts.size()) _nexts[k]->Init(_items[k]->State(), 0);
        }
    }

    Ref<Object> _itemContainer;
    Template<MilestoneOfferItemUI> _itemTemplate;
    Template<MilestoneOfferItemNextUI> _nextTemplate;
    Ref<Label> _timerText;
    Ref<Object> backParent;
    Ref<Object> frontParent;
    Ref<Button> _closeButton;
    std::vector<Ref<MilestoneOfferItemUI>> _items;
    std::vector<Ref<MilestoneOfferItemNextUI>> _nexts;
    bool _refreshNow = true;
};

/// The menu's way to the milestone offer while it runs, with the time left; new until the chain's first step is taken.
class MilestoneOfferMainUIButton : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_button, _newBadgeObj, _timerLabel); }

    void OnCreated() override {
        _button->Clicked.Connect(this,
                                 [] { UIManager::OpenPanel(ScreenIds::MilestoneOffer, ScreenLocationTypes::PopUp); });
    }

    void OnActivated() override {
        // Refreshed first, because the timer and the badge below read the chain and the saved
        // index.
        MilestoneOfferManager::RefreshData();
        RefreshTimer();
        RefreshBadge();
        MilestoneOfferManager::OnItemCollected.Connect(Activation(), [this] { RefreshBadge(); });
    }

    void FrameUpdate() override {
        if (Time::SecondTurned()) RefreshTimer();
    }

private:
    void RefreshTimer() {
        _button->Host().SetActive(MilestoneOfferManager::IsActive());
        // The label is given its text only while the offer runs; otherwise the whole button is
        // hidden.
        if (MilestoneOfferManager::IsActive())
            _timerLabel->SetWording([] { return MilestoneOfferManager::TimeLeft(); });
    }
    // UpdateProgression sets the index back to 0 for a chain of a greater id, so the badge returns
    // with each such chain.
    void RefreshBadge() { _newBadgeObj->SetActive(MilestoneOfferManager::ItemIndex() <= 0); }

    Ref<Button> _button;
    Ref<Object> _newBadgeObj;
    Ref<Label> _timerLabel;
};

/// The milestone offer's icon in the menu, in the offer's skin.
class MilestoneOfferIconManager : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_icon); }
    void OnCreated() override { Refresh(); }
    void OnActivated() override {
        // The icon drawn at creation uses the skin known at that time; configuration that arrives
        // later may bring another.
        EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this,
                                           &MilestoneOfferIconManager::Refresh);
    }

private:
    void Refresh() {
        const std::string name = UtilsEvent::NameOfEvent(MilestoneOfferManager::Skin());
        // When no sprite of this name loads, the picture already on the icon stays.
        if (const Picture icon = AssetLoader::LoadSprite(name + "-Icon")) _icon->SetPicture(icon);
    }

    Ref<Image> _icon;
};

}  // namespace

REGISTER_COMPONENT(MilestoneOfferItemTemplateUI);
REGISTER_COMPONENT(MilestoneOfferItemUI);
REGISTER_COMPONENT(MilestoneOfferItemNextUI);
REGISTER_COMPONENT(MilestoneOfferDialog);
REGISTER_COMPONENT(MilestoneOfferMainUIButton);
REGISTER_COMPONENT(MilestoneOfferIconManager);

}  // namespace redoubt
