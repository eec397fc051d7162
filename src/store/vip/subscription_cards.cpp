/*
 * Draws the store cards for no-ads and for the VIP pass, and supplies texts and switches as
 * assets. IAPSubscriptionItemUI does the shared drawing in Refresh and leaves the sale window and
 * the subtitle to its two kinds. The pass card goes further: it takes its plans from the
 * catalogue, and its Buy opens a dialog instead of buying. Ownership and sales are asked for at
 * each call, so a card shows a change once it is refreshed.
 */
#include "app/dialogs/open_screen.h"
#include "app/remote_config/game_remote_config.h"
#include "app/utilities/value_holders.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "liveops/skins/timed_sale_pack_skin_type.h"
#include "platform/desktop/device.h"
#include "state/game_state_manager.h"
#include "store/catalogue/discounts.h"
#include "store/catalogue/iap_manager.h"
#include "store/core/store_manager.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

namespace {

/// A tall card with a description, and the countdown and decoration of a sale.
class IAPSubscriptionItemUI : public IAPItemUI {
public:
    void Describe(Fields& fields) override {
        IAPItemUI::Describe(fields);
        FIELDS(_subtitle, _discountTimer, _discountTimerText, _christmas, _blackFriday);
    }

    void Refresh() override {
        // A refresh may come before the card has its item, and the no-ads card reads its subtitle
        // from that item.
        if (Data == nullptr) return;
        IAPItemUI::Refresh();
        _subtitle->SetText(Subtitle());

        using enum TimedSalePackSkinType;
        // Read once, so that the countdown and the decorations all go by the same window.
        const DiscountWindow sale = Sale();
        _discountTimer->SetActive(sale.IsActive());
        _discountTimerText->SetText(sale.TimeLeft());
        // Christmas and New Year share one decoration. A sale with a skin not named here shows its
        // countdown alone.
        _christmas->SetActive(sale.IsActive() && (sale.skin == Christmas || sale.skin == NewYear));
        _blackFriday->SetActive(sale.IsActive() && sale.skin == BlackFriday);
    }

private:
    virtual DiscountWindow Sale() const = 0;
    virtual std::string Subtitle() const = 0;
    // A discount of 30 gives "30%"; outside a sale the text is empty.
    std::string TagText() const override { return Sale().IsActive() ? Format("{0}%", Sale().discount) : ""; }

    Ref<Label> _subtitle;
    Ref<Object> _discountTimer;
    Ref<Label> _discountTimerText;
    Ref<Object> _christmas;
    Ref<Object> _blackFriday;
};

class IAPNoAdItemUI : public IAPSubscriptionItemUI {
    DiscountWindow Sale() const override { return NoAdsManager::Window(); }
    std::string Title() const override { return DataAs<IAPSubscriptionItemData>().TitleText.Text(); }
    std::string Subtitle() const override { return DataAs<IAPSubscriptionItemData>().Desc.Text(); }
    std::string OwnedText() const override {
        // The purchase is tested before the pass, so a player who has both is told of the
        // purchase. An empty text means that neither applies.
        if (GameStateManager::State->NoAd) return Translations::Get("PURCHASED");
        return IAPManager::IsPremiumPassPurchased() ? Translations::Get("VIP_PASS_IS_ACTIVE") : "";
    }
};

/// Stands for all the plans of the pass, and leads to the choice between them.
class IAPPremiumPassItemUI : public IAPSubscriptionItemUI {
    static const IAPMultiPlansSubscriptionConfig& Pass() { return IAPManager::Config().MultiPlansSubscription; }

    DiscountWindow Sale() const override { return VipPassManager::Window(); }
    std::string Title() const override { return Pass().Title; }
    std::string Subtitle() const override {
        // An owner of the pass gets the full description, as there is nothing left to lead them
        // to.
        return Pass().Desc.GetValue(IAPManager::IsPremiumPassPurchased() ? "" : "more");
    }
    std::string PriceText() const override { return Translations::Get("MORE"); }
    std::string OwnedText() const override {
        const std::optional<DateTime> expiry = IAPManager::GetPremiumPassTime();
        // The expiry is compared with the device's time in UTC. Without an expiry the text is
        // empty.
        return expiry ? TimeLeftText(*expiry - Device::UtcNow()) : "";
    }
    PopularType Popularity() const override {
        // The first plan that has a mark decides for the whole card, so the order of the plans
        // matters: if the first has none and the next two differ, the second one's mark is shown.
        for (const IAPItemData& plan : Pass().Data) {
            const PopularType type = StoreManager::GetPopularType(plan.ID());
            if (type != PopularType::None) return type;
        }
        return PopularType::None;
    }
    void Buy() override {
        // Buying happens in the dialog, once a plan is chosen. Until the store is initialised, a
        // click does nothing.
        if (StoreManager::IsInited()) OpenScreen::OpenPremiumPassDialog(Pass());
    }
};

class VipPassTitleStringSO : public StringSO {
    std::string GetValue(const std::string&) const override {
        // Chosen at each call, so the title changes with the pass without the asset being altered.
        return Translations::Get(IAPManager::IsPremiumPassPurchased() ? "VIP_PASS_IS_ACTIVE" : "VIP_PASS");
    }
};

/// The input "more" asks for the short form, which opens with two prices.
class VipPassDescStringSO : public StringSO {
    std::string GetValue(const std::string& input) const override {
        using Translations::Get;
        const bool isShort = input == "more";
        std::string text;
        // The prices need an initialised store; before that the short form starts with the
        // benefits. The day counts are written here and not read from the plans, so they must be
        // kept equal to what the plans with these ids give.
        if (isShort && StoreManager::IsInited()) text = PlanLine("vip_pass_2", 30) + PlanLine("vip_pass_3", 90);
        // Both forms share these three benefits. The short one then closes with the word for more
        // and dots, the full one with two further benefits.
        text += Get("VIP_PIGGY_BANK") + ".\n" + Get("NOAD_TITLE") + "\n" + Get("VIP_DISCOUNT") + ".\n";
        return text +
               (isShort ? Get("MORE") + "..." : Get("VIP_EXTRA_POWER") + ".\n" + Get("VIP_FREE_SAVE_WAVE") + ".");
    }

    static std::string PlanLine(std::string_view id, int days) {
        return "- " + Format(Translations::Get("VIP_TIME"), IAPManager::GetPremiumPassPriceText(id), days) + "\n";
    }
};

/// No-ads is always on sale.
class NoAdsBoolSO : public BoolSO {
    bool GetValue() const override { return true; }
};

/// Offers the pass while its remote switch stands as `active` says.
class VipPassBoolSO : public BoolSO {
public:
    void Describe(Fields& fields) override { FIELDS(_active); }

private:
    // With _active true the asset is on while the switch is on; with false it is on while the
    // switch is off, so a pair of assets can cover both cases.
    bool GetValue() const override { return GameRemoteConfig::IsVipPassOn() == _active; }

    bool _active = true;
};

}  // namespace

REGISTER_COMPONENT(IAPNoAdItemUI);
REGISTER_COMPONENT(IAPPremiumPassItemUI);
REGISTER_ASSET(VipPassTitleStringSO);
REGISTER_ASSET(VipPassDescStringSO);
REGISTER_ASSET(NoAdsBoolSO);
REGISTER_ASSET(VipPassBoolSO);

}  // namespace redoubt
