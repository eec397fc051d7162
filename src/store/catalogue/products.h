#pragma once

#include <optional>

#include "engine/assets/template.h"
#include "engine/text/translations.h"
#include "liveops/tutorials/conditions/eligibility.h"
#include "records/inflatable_int.h"
#include "records/power_up_type.h"
#include "store/catalogue/iap_currency_item_type.h"
#include "store/catalogue/iap_item_data.h"
#include "store/offers/active_offer_pack.h"
#include "store/offers/milestone_offer_data.h"

namespace redoubt {

class IAPItemUI;
struct DailyRewardSO;

struct IAPCurrencyItemData : IAPItemData {
    IAPCurrencyItemType Type = IAPCurrencyItemType::Cash;
    int Count = 0;

    /// The sale's percentage for the position that the id's last digit names, or else the VIP pass's.
    int Discount() const;
    std::string TagText() const;
    /// `Count` with the bonus of a first purchase.
    int GrantedAmount() const;

    std::string ID() const override;
    bool CanBeDiscounted() const override { return true; }
    Receipt GetReceipt() const override;
    void Describe(Fields& fields);
};

/// A product that names the card which shows it.
struct IAPCardItemData : IAPItemData {
    TextKey TitleText;
    redoubt::Template<IAPItemUI> Template;

    Receipt GetReceipt() const override { return {Icon, TitleText.Text(), {}}; }
    void Describe(Fields& fields);
};

struct IAPBatteryItemData : IAPCardItemData {
    /// Seconds of unlimited energy; 0 for a plain refill.
    int Time = 0;

    std::string Title() const;
    Receipt GetReceipt() const override { return {Icon, Title(), {}}; }
    void Describe(Fields& fields);
};

struct IAPTicketItemData : IAPCardItemData {
    int Value = 0;

    std::string Title() const;
    Receipt GetReceipt() const override { return {Icon, Title(), {}}; }
    void Describe(Fields& fields);
};

/// The no-ads product.
struct IAPSubscriptionItemData : IAPCardItemData {
    TextKey Desc;

    std::string ID() const override;
    bool CanBeDiscounted() const override { return true; }
    void Describe(Fields& fields);
};

/// One plan of the VIP pass.
struct IAPMultiPlansSubscriptionItemData : IAPItemData {
    int Days = 0;

    std::string ID() const override;
    bool CanBeDiscounted() const override { return true; }
    Receipt GetReceipt() const override;
    void Describe(Fields& fields);
};

struct IAPMultiPlansSubscriptionConfig {
    VessikString Title;
    VessikString Desc;
    Picture Icon;
    redoubt::Template<IAPItemUI> Template;
    std::vector<IAPMultiPlansSubscriptionItemData> Data;

    void Describe(Fields& fields);
};

struct ExtraPowersInfo {
    PowerUpType Type = PowerUpType::None;
    int Amount = 0;

    void Describe(Fields& fields) { FIELDS(Type, Amount); }
};

/// A chip for each extra power that the game knows: its small picture and "x" with the amount. A power that the game
/// does not know is left out, so that an old catalogue cannot show an empty chip.
std::vector<Receipt::Chip> PowerChips(const std::vector<ExtraPowersInfo>& extras);

/// Cash, tokens and extra powers sold together.
struct IAPBundleItemData : IAPItemData {
    /// Either may grow with the player's progress.
    VessikInt SoftCurrencyAmount;
    VessikInt HardCurrencyAmount;
    Picture SoftCurrencyIcon;
    Picture HardCurrencyIcon;
    std::vector<ExtraPowersInfo> ExtraPowers;

    Receipt GetReceipt() const override;
    void Describe(Fields& fields);
};

struct IAPOfferPackItemData : IAPBundleItemData {
    OfferPackType Type = OfferPackType::Starter;
    /// Its card in the store, alone or as half of the double starter's.
    redoubt::Template<IAPItemUI> Template;
    redoubt::Template<> TemplateDuble;
    TextKey Title;
    /// The discount that its pop-up and card show, below 100.
    int Percentage = 0;
    /// Buying one pack of a group ends the offer of all of them.
    std::string GroupId;
    /// Such a pack is never offered again once bought.
    bool OneTimePurchase = false;
    /// Such a pack of the campaign also ends the advertisements.
    bool NonConsumable = false;
    /// What a non-consumable pack shows among its rewards for what it does besides.
    Picture iconProduct;

    Receipt GetReceipt() const override;
    void Describe(Fields& fields);
};

/// The piggy bank that is sold: buying it pays out what it holds. Its texts are the dialog's.
struct IAPPiggyBankConfig : IAPItemData {
    TextKey Title;
    TextKey Description;
    TextKey ButtonText;

    void Describe(Fields& fields);
};

/// Bought for good: the super tower may be used without end. It lists the super tower among its extra powers.
struct IAPUnlimitedSuperTower : IAPOfferPackItemData {
    Receipt GetReceipt() const override;
};

struct IAPPostPurchaseNonConsumable {
    IAPUnlimitedSuperTower data;

    void Describe(Fields& fields) { FIELDS(data); }
};

/// A bundle of the all-in-one offer, and of what may be granted after a purchase elsewhere.
struct IAPAllInOneOfferItemData : IAPBundleItemData {
    TextKey Title;
    TextKey GeneralTitle;
    int PercentageDiscount = 0;

    void Describe(Fields& fields);
};

using IAPAllInOneOffersConfig = IAPItemList<IAPAllInOneOfferItemData>;
using IAPPostPurchaseConsumable = IAPItemList<IAPAllInOneOfferItemData>;

/// A pack of a timed sale: tokens and extra powers, never cash.
struct IAPTimedSaleItemData : IAPItemData {
    using ExtraPowersInfo = redoubt::ExtraPowersInfo;

    TextKey Title;
    redoubt::Template<IAPItemUI> Template;
    /// For the Christmas and New Year looks; the plain one stands in when there is none.
    redoubt::Template<IAPItemUI> ChristmasTemplate;
    int Off = 0;
    int HardCurrency = 0;
    std::vector<ExtraPowersInfo> ExtraPowers;

    Receipt GetReceipt() const override;
    void Describe(Fields& fields);
};

using IAPTimedSalePacksConfig = IAPItemList<IAPTimedSaleItemData>;

/// One of the daily offers, which are paid with cash, tokens or an advertisement rather than money.
struct IAPTimedOfferItemData : IAPItemData {
    int PowerUpCount = 0;
    redoubt::PowerUpType PowerUpType = PowerUpType::None;
    /// Given when no power is; only cash and tokens are credited.
    int CurrencyCount = 0;
    IAPCurrencyItemType CurrencyType = IAPCurrencyItemType::Cash;
    TextKey TitleText;
    InflatableInt PayCurrencyPrice;
    IAPCurrencyItemType PayCurrencyType = IAPCurrencyItemType::Cash;

    /// Not yet taken in the present window.
    bool CanBePurchased() const;
    Receipt GetReceipt() const override;
    void Describe(Fields& fields);
};

struct IAPTimedOfferPacksConfig {
    /// Seconds of one window.
    int64_t PacksDuration = 0;
    int PacksItemCount = 0;
    /// Of those, how many are paid with an advertisement while that placement is on.
    int AdvPacksItemCount = 0;
    std::vector<IAPTimedOfferItemData> Pool;

    void Describe(Fields& fields) { FIELDS(PacksDuration, PacksItemCount, AdvPacksItemCount, Pool); }
};

/// An item that the milestone offer's chain can hand out. Which step it is, and how it is paid, come with the chain
/// (`MilestoneStep`), since a chain may name one item twice.
struct IAPMilestoneOfferItemData : IAPItemData {
    redoubt::PowerUpType PowerUpType = PowerUpType::None;
    /// Tokens for anything but cash, when no power is given.
    IAPCurrencyItemType CurrencyType = IAPCurrencyItemType::Cash;
    int Amount = 0;

    Receipt GetReceipt() const override;
    void Describe(Fields& fields);
};

using IAPMilestoneOffersConfig = IAPItemList<IAPMilestoneOfferItemData>;

struct IAPOfferpackConfig : IAPItemList<IAPOfferPackItemData> {
    /// Null if there is no such pack.
    const IAPOfferPackItemData* GetDataFromType(OfferPackType type) const;
};

/// One day of the daily reward's calendar.
struct DailyRewardItem {
    std::vector<Asset<DailyRewardSO>> MainRewards;
    std::vector<Asset<DailyRewardSO>> AdRewards;

    void Describe(Fields& fields);
};

struct IAPDailyRewardItemData : IAPItemData {
    std::vector<DailyRewardItem> Rewards;

    void Describe(Fields& fields);
};

/// The free pack with which the store's tutorial tops up the player's cash.
struct IAPTutorialPackConfig : IAPCardItemData {
    std::string TutorialGroupID;
    int CurrencyReqCount = 0;
    /// Kept with the pack, though the store does not read it.
    int MinCount = 0;
    IAPCurrencyItemType CurrencyType = IAPCurrencyItemType::Cash;
    /// When it may be taken, besides during the tutorial. Without a rule it always may.
    std::optional<EligibilityRequirements> Requirements;

    /// Fixed when it is first asked for during the tutorial; 0 before that.
    int CalculateValue() const;
    bool CanBePurchased() const;

    Receipt GetReceipt() const override;
    void Describe(Fields& fields);
};

}  // namespace redoubt
