/*
 * Defines sections of the store, each a kind of IAPSectionUI that says in CreateItems which cards
 * it holds and, where it is not open to everyone at all times, in CanLoadItems whether it may fill
 * itself now. Catalogue packs go through AddCard, while the daily reward and the chest load a card
 * by path and create it straight in _cards. The answers come from shared game state, such as the
 * current mode, the menu's screen and the remote settings, so they can change between two calls.
 */
#include "app/game/game_manager.h"
#include "engine/text/label.h"
#include "liveops/events/event_button.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/train/train_mode_manager.h"
#include "state/game_state_manager.h"
#include "store/ads/chest/ad_chest.h"
#include "store/ads/chest/iap_adv_chest_item_ui.h"
#include "store/catalogue/discounts.h"
#include "store/catalogue/iap_manager.h"
#include "store/screens/iap_section_ui.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

namespace {

/// The packs of one currency. Those of a mode are sold only within it.
class IAPCurrencySectionUI : public IAPSectionUI {
public:
    void Describe(Fields& fields) override {
        // The base class describes its own fields here; leaving this out would drop them from the
        // section.
        IAPSectionUI::Describe(fields);
        FIELDS(_type, _itemTemplate, _largeTemplate);
    }

private:
    bool CanLoadItems() const override {
        const ContentModeInfo& mode = GameManager::CurrentModeInfo();
        // The two tests differ on purpose of scope: event cash goes by the mode's purse, so every
        // mode that uses the event purse passes, while endless cash goes by the mode itself. Other
        // currencies need no more than a pack to sell.
        if (_type == IAPCurrencyItemType::EventCash && mode.purse != Purse::Event) return false;
        if (_type == IAPCurrencyItemType::EndlessCash && mode.mode != ContentMode::Endless) return false;
        return !IAPManager::CurrencyItems(_type).empty();
    }

    void CreateItems() override {
        // In the other arrangement the sixth pack takes the fifth's place too.
        constexpr size_t kHidden = 4, kLarge = 5;
        const bool featuresOne = GameRemoteConfig::GetChangeUXShopItems();
        const auto& packs = IAPManager::CurrencyItems(_type);
        for (size_t index = 0; index < packs.size(); ++index) {
            // With seven packs and the switch on, indexes 0 to 3 get the common card, 4 is passed
            // over, 5 gets the large card and 6 the common one again. With the switch off, all
            // seven get the common card.
            if (featuresOne && index == kHidden) continue;
            const bool isLarge = featuresOne && index == kLarge;
            AddCard(isLarge ? _largeTemplate : _itemTemplate, packs[index], isLarge);
        }
    }

    IAPCurrencyItemType _type = IAPCurrencyItemType::Cash;
    Template<IAPItemUI> _itemTemplate;
    Template<IAPItemUI> _largeTemplate;
};

class IAPSubscriptionSectionUI : public IAPSectionUI {
    void CreateItems() override {
        const IAPConfig& catalogue = IAPManager::Config();
        // The pass gets one card however many plans it has. Its first plan serves as the card's
        // data, so the list of plans must not be empty.
        AddCard(catalogue.MultiPlansSubscription.Template, catalogue.MultiPlansSubscription.Data.at(0), true);
        for (const auto& item : catalogue.Subscriptions.Data) AddCard(item.Template, item, true);
    }
};

class IAPBatterySectionUI : public IAPSectionUI {
    bool CanLoadItems() const override {
        using enum ContentMode;
        const ContentMode mode = GameManager::CurrentContentMode();
        // An active event is enough in whatever mode is being played; without one, the mode must
        // be one of these three.
        return EventButton::IsEventActiveNow() || mode == Endless || mode == ConveyorBelt || mode == ConveyorMode;
    }
    void CreateItems() override {
        for (const auto& item : IAPManager::Config().BatteryPacks.Data) AddCard(item.Template, item);
    }
};

class IAPTicketSectionUI : public IAPSectionUI {
    bool CanLoadItems() const override {
        // The player counts as being at the train either in that main mode or with the menu on its
        // train screen. The menu may be absent, so it is tested before its screen is read.
        const auto menu = UIMainMenuScript::Instance;
        const bool isAtTrain =
            GameManager::MainMode == MainMode::Train || (menu && menu->CurrentScreenId == MainMenuScreenIds::Train);
        return isAtTrain && TrainModeManager::IsActive() && GameRemoteConfig::GetTrainModeActive();
    }
    void CreateItems() override {
        for (const auto& item : IAPManager::Config().TicketPacks.Data) AddCard(item.Template, item);
    }
};

class IAPDailyRewardSectionUI : public IAPSectionUI {
    bool CanLoadItems() const override {
        // Being on offer is not enough: a reward that the game state marks as finished keeps the
        // section from loading.
        return IAPManager::Config().DailyReward.IsOffered() && !GameStateManager::State->DailyRewardFinished;
    }
    void CreateItems() override { Template<>::Load("store/daily_reward_card").Create(_cards); }
};

class IAPAdvChestSectionUI : public IAPSectionUI {
    bool CanLoadItems() const override { return AdChest::IsInStore(); }
    // The template is given its type here, unlike the daily reward's, because Init has to be
    // called on the card that comes out.
    void CreateItems() override { Template<IAPAdvChestItemUI>::Load("store/ad_chest_card").Create(_cards)->Init(); }
};

class IAPTutorialPackSectionUI : public IAPSectionUI {
    static const IAPTutorialPackConfig& Pack() { return IAPManager::Config().TutorialPack; }

    bool CanLoadItems() const override { return Pack().IsOffered() && Pack().CanBePurchased(); }
    void CreateItems() override { AddCard(Pack().Template, Pack(), true); }
};

/// The banner that counts down the sale of currency packs.
class ChristmasCurrencyDiscountTimer : public LiveWidget {
public:
    void Describe(Fields& fields) override { FIELDS(_banner, _timerText); }
    void Refresh() override {
        _banner->SetActive(CurrencyDiscountManager::IsActive());
        // The label gets a function that works out the text, not a finished text. It captures
        // nothing, so it does not depend on how long this widget lasts.
        _timerText->SetWording([] { return CurrencyDiscountManager::TimeLeft(); });
    }

private:
    Ref<Object> _banner;
    Ref<Label> _timerText;
};

}  // namespace

REGISTER_COMPONENT(IAPCurrencySectionUI);
REGISTER_COMPONENT(IAPSubscriptionSectionUI);
REGISTER_COMPONENT(IAPBatterySectionUI);
REGISTER_COMPONENT(IAPTicketSectionUI);
REGISTER_COMPONENT(IAPDailyRewardSectionUI);
REGISTER_COMPONENT(IAPAdvChestSectionUI);
REGISTER_COMPONENT(IAPTutorialPackSectionUI);
REGISTER_COMPONENT(ChristmasCurrencyDiscountTimer);

}  // namespace redoubt
