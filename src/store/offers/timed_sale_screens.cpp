// What a timed sale puts on screen outside the store: its announcement, the skins that dress it and the store's cards,
// and the menu's way to the sale.

#include <algorithm>

#include "app/localization/text_localizer.h"
#include "app/resources/asset_loader.h"
#include "app/screens/ui_manager.h"
#include "app/screens/ui_screen.h"
#include "base/format.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/skins/utils_event.h"
#include "platform/storage/preferences.h"
#include "state/game_state_manager.h"
#include "store/offers/offer_widgets.h"
#include "store/offers/timed_sale_packs_manager.h"

namespace redoubt {

namespace {

std::string SkinName() {
    return UtilsEvent::NameOfEvent(TimedSalePacksManager::Skin());
}

/// Nothing for a skin without a name, or a key without art.
Ref<Object> CreateSkinned(const std::string& prefix, const Ref<Object>& parent) {
    const std::string name = SkinName();
    if (name.empty() || !parent) return nullptr;
    const Template<> art = AssetLoader::LoadTemplate(prefix + name);
    return art ? art.Create(parent) : nullptr;
}

/// The skinned inside of the sale's announcement: the sale's picture and words, its countdown and the way to the store.
class TimedSalePacksDialogBody : public Component {
public:
    ScreenIds ScreenId = ScreenIds::UITimedSalePacksDialog;

    void Describe(Fields& fields) override { FIELDS(_closeBtn, _okBtn, _timerTxt, _descTxt, idDescText); }

    void OnCreated() override {
        _closeBtn->Clicked.Connect(this, [this] { UIManager::ClosePanel(ScreenId); });
        _okBtn->Clicked.Connect(this, [this] {
            UIManager::OpenStoreScreen("timed_sale");
            UIManager::ClosePanel(ScreenId);
        });
    }

    void OnActivated() override {
        ShowTimeLeft();
        _descTxt->SetKey(idDescText);
    }

    void FrameUpdate() override {
        if (Time::SecondTurned()) ShowTimeLeft();
    }

private:
    void ShowTimeLeft() {
        _timerTxt->SetWording(
            [] { return OfferWindowText(TimedSalePacksManager::IsActive(), TimedSalePacksManager::TimeSpanLeft()); });
    }

    Ref<Button> _closeBtn;
    Ref<Button> _okBtn;
    Ref<Label> _timerTxt;
    Ref<Label> _descTxt;
    std::string idDescText;
};

/// The announcement's frame, which the sale's skin fills. Without a skinned body it still closes, by its own button
/// and the back key, so that a sale dressed in a skin without art never leaves the player stuck.
class TimedSalePacksDialog : public UIScreen {
public:
    void Describe(Fields& fields) override { FIELDS(_frame, _closeBtn); }

    void OnCreated() override {
        _closeBtn->Clicked.Connect(this, [this] { Close(); });
        const Ref<Object> box = CreateSkinned("PopupBox_", _frame);
        if (box) {
            if (const auto body = box->Get<TimedSalePacksDialogBody>()) body->ScreenId = ScreenId();
        }
        _closeBtn->Host().SetActive(!box);
    }

private:
    Ref<Object> _frame;
    Ref<Button> _closeBtn;
};

/// Shows an object, or a picture, only in some skins.
class TimedSalePackSkin : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_skins, _objectToActive, _imageToChange, _imageSprite); }

    void OnActivated() override {
        const bool isDressed = std::ranges::count(_skins, TimedSalePacksManager::Skin()) > 0;
        if (_objectToActive) _objectToActive->SetActive(isDressed);
        if (isDressed && _imageToChange && _imageSprite) _imageToChange->SetPicture(_imageSprite);
    }

private:
    std::vector<TimedSalePackSkinType> _skins;
    OptionalRef<Object> _objectToActive;
    OptionalRef<Image> _imageToChange;
    Picture _imageSprite;
};

/// Dresses a sale pack's card in the skin: behind the box, inside it and over it.
class TimedSalePackSkinLoader : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(bgParent, inBoxParent, onBoxParent); }

    void OnCreated() override {
        CreateSkinned("Box_A_", bgParent);
        CreateSkinned("Box_B_", inBoxParent);
        CreateSkinned("Box_C_", onBoxParent);
    }

private:
    OptionalRef<Object> bgParent;
    OptionalRef<Object> inBoxParent;
    OptionalRef<Object> onBoxParent;
};

/// A picture named for the skin, such as "Ribbon_Christmas"; the template's stays where there is none.
class TimedSalePackSkinLoaderImage : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(imageIcon, id); }

    void OnCreated() override {
        const std::string name = SkinName();
        if (name.empty()) return;
        if (const Picture picture = AssetLoader::LoadSprite(id + "_" + name)) imageIcon->SetPicture(picture);
    }

private:
    Ref<Image> imageIcon;
    std::string id;
};

/// The menu's button to the sale, dressed in the sale's skin.
class LiveOpsOfferMainUIButton : public OfferMenuButton {
    void ReloadWindow() override { TimedSalePacksManager::RefreshTimes(); }
    bool IsRunning() const override { return TimedSalePacksManager::IsActive(); }
    std::string TimeLeft() const override { return TimedSalePacksManager::TimeLeft(); }
    int64_t WindowId() const override { return GameStateManager::State->TimedSalePacksId; }
    std::string_view SeenKeyPattern() const override { return "TimeSale_Offer_{0}"; }
    void Open() override { UIManager::OpenStoreScreen("timed_sale"); }

    void ShowLook(Image& picture) override {
        picture.Host().SetActive(true);
        const std::string name = SkinName();
        if (name.empty()) return;
        if (const Picture icon = AssetLoader::LoadSprite(name + "-Icon")) picture.SetPicture(icon);
    }
};

}  // namespace

REGISTER_COMPONENT(TimedSalePacksDialogBody);
REGISTER_COMPONENT(TimedSalePacksDialog);
REGISTER_COMPONENT(TimedSalePackSkin);
REGISTER_COMPONENT(TimedSalePackSkinLoader);
REGISTER_COMPONENT(TimedSalePackSkinLoaderImage);
REGISTER_COMPONENT(LiveOpsOfferMainUIButton);

}  // namespace redoubt
