#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "store/ads/chest/ad_chest.h"
#include "store/ads/chest/iap_adv_chest_item_ui.h"

namespace redoubt {

namespace {

/// The advertisement chest's card in a dialog of its own.
class AdChestPopup : public UIScreen {
public:
    void Describe(Fields& fields) override { FIELDS(_advChest, _closeButton); }
    void OnCreated() override {
        _closeButton->Clicked.Connect(this, [this] { Close(); });
    }

private:
    void Initialize() override { _advChest->Init(); }

    Ref<IAPAdvChestItemUI> _advChest;
    Ref<Button> _closeButton;
};

/// The chest in the main menu. It stays active while its button is hidden, so that it notices the end of a rest.
class AdvChestMainUIButton : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_button, _timerLabel, _claimObject); }
    void OnCreated() override { _button->Clicked.Connect(this, Open); }
    void OnActivated() override { WhileActive(KeepRefreshing()); }

private:
    static void Open() {
        if (!GameRemoteConfig::IsAdChestPopupActive()) return UIManager::OpenStoreScreen("adv_chest");
        UIManager::Open(ScreenIds::AdChest);
    }

    Task KeepRefreshing() {
        while (true) {
            Refresh();
            co_await Seconds(1);
        }
    }

    void Refresh() {
        _button->SetActive(AdChest::IsInMenu());
        _claimObject->SetActive(AdChest::IsClaimable());
        if (AdChest::IsClaimable()) return _timerLabel->SetKey("CLAIM");
        _timerLabel->SetKey("AD_CHEST_COUNT", AdChest::Watched(), AdChest::Needed());
    }

    Ref<Button> _button;
    Ref<Label> _timerLabel;
    Ref<Object> _claimObject;
};

REGISTER_COMPONENT(AdChestPopup);
REGISTER_COMPONENT(AdvChestMainUIButton);

}  // namespace

}  // namespace redoubt
