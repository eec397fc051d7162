/*
 * Works out, from the catalogue's plain data, the id a product is sold under, its discount and
 * what its receipt shows. Currency packs build on Discount(): ID() turns it into a suffix, and
 * GrantedAmount() asks for the bonus with that id. Receipts of bundles are layered: the bundle
 * lists currencies and powers, and an offer pack appends its own chip. The tutorial pack also
 * writes state, fixing its value in GameStateManager::iapTutorialValue while the shop tutorial
 * runs. A Describe whose type has a base calls the base's first, or the inherited fields would be
 * missing.
 */
#include "store/catalogue/products.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "base/format.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "state/game_state_manager.h"
#include "store/catalogue/discounts.h"
#include "store/catalogue/first_purchase_manager.h"
#include "store/daily_reward/daily_reward_so.h"
#include "store/offers/timed_offer_packs_manager.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

namespace {

bool IsShopTutorialRunning() {
    return TutorialManagerV2::ActiveTutorialGroup() == "shop";
}

std::string Gain(int amount) {
    return Format("+{0}", amount);
}

// The chips go after those already in the receipt, so a caller that pushes its currencies first
// shows them before the powers.
void AddPowerChips(const std::vector<ExtraPowersInfo>& extras, Receipt& receipt) {
    std::ranges::move(PowerChips(extras), std::back_inserter(receipt.chips));
}

}  // namespace

std::vector<Receipt::Chip> PowerChips(const std::vector<ExtraPowersInfo>& extras) {
    std::vector<Receipt::Chip> chips;
    chips.reserve(extras.size());
    // The result can be shorter than the list: with three powers of which one is unknown, two
    // chips come back. A chip's index therefore cannot be used to find its power.
    for (const ExtraPowersInfo& extra : extras) {
        const Asset<ExtraPowerInfoSO> power = ExtraPowerManager::GetPowerInfoFromName(GetPowerUpName(extra.Type));
        if (power) chips.push_back({power->SmallSprite, Format("x{0}", extra.Amount)});
    }
    return chips;
}

int IAPCurrencyItemData::Discount() const {
    // Reads the raw Id, because ID() calls this method and the two would recurse without end. Id
    // must not be empty and must end in a digit from 1 up: an id ending in 3 asks for position 2.
    // A sale replaces the other discount rather than adding to it, so a sale of 20 beside a shop
    // discount of 30 gives 20.
    const int onSale = CurrencyDiscountManager::Discount(Type, Id.back() - '1');
    return onSale > 0 ? onSale : GameStateManager::GetShopDiscount();
}

std::string IAPCurrencyItemData::TagText() const {
    return Discount() > 0 ? Format("{0}%", Discount()) : "";
}

int IAPCurrencyItemData::GrantedAmount() const {
    // Passes the id with its discount suffix, so the bonus is looked up under the id that the pack
    // is sold as at that moment.
    return FirstPurchaseManager::GetBonusAmount(Count, ID());
}

std::string IAPCurrencyItemData::ID() const {
    // At 20 percent the id pack_2 becomes pack_2_d20; without a discount it stays as written. The
    // result changes when a discount starts or ends, so it is no stable key for a pack.
    return Discount() > 0 ? Format("{0}_d{1:00}", Id, Discount()) : Id;
}

Receipt IAPCurrencyItemData::GetReceipt() const {
    return {Icon, Gain(GrantedAmount()), {}};
}

void IAPCurrencyItemData::Describe(Fields& fields) {
    IAPItemData::Describe(fields);
    FIELDS(Type, Count);
}

void IAPCardItemData::Describe(Fields& fields) {
    IAPItemData::Describe(fields);
    FIELDS(TitleText, Template);
}

std::string IAPBatteryItemData::Title() const {
    if (Time == 0) return TitleText.Text();
    // From one day up only the whole days are named: 172800 seconds reads as 2 days and 90000,
    // which is 25 hours, as 1 day. A shorter time such as 7200 reads as 2 hours.
    const TimeSpan length = TimeSpan::FromSeconds(Time);
    return length.Days() > 0 ? Format(Translations::Get("DAY_UNLIMITED_ENERGY"), length.Days())
                             : Format(Translations::Get("HOUR_UNLIMITED_ENERGY"), length.Hours());
}

void IAPBatteryItemData::Describe(Fields& fields) {
    IAPCardItemData::Describe(fields);
    FIELDS(Time);
}

std::string IAPTicketItemData::Title() const {
    return Format(Translations::Get("STORE_TICKET_COUNT"), Value);
}

void IAPTicketItemData::Describe(Fields& fields) {
    IAPCardItemData::Describe(fields);
    FIELDS(Value);
}

std::string IAPSubscriptionItemData::ID() const {
    return NoAdsManager::Window().SoldAs(Id);
}

void IAPSubscriptionItemData::Describe(Fields& fields) {
    IAPCardItemData::Describe(fields);
    FIELDS(Desc);
}

std::string IAPMultiPlansSubscriptionItemData::ID() const {
    return VipPassManager::Window().SoldAs(Id);
}

Receipt IAPMultiPlansSubscriptionItemData::GetReceipt() const {
    return {Icon, Format(Translations::Get("VIP_DAYS"), Days), {}};
}

void IAPMultiPlansSubscriptionItemData::Describe(Fields& fields) {
    IAPItemData::Describe(fields);
    FIELDS(Days);
}

void IAPMultiPlansSubscriptionConfig::Describe(Fields& fields) {
    FIELDS(Title, Desc, Icon, Template, Data);
}

Receipt IAPBundleItemData::GetReceipt() const {
    Receipt receipt{Icon, {}, {}};
    if (SoftCurrencyAmount > 0) receipt.chips.push_back({SoftCurrencyIcon, Gain(SoftCurrencyAmount)});
    if (HardCurrencyAmount > 0) receipt.chips.push_back({HardCurrencyIcon, Gain(HardCurrencyAmount)});
    AddPowerChips(ExtraPowers, receipt);
    return receipt;
}

void IAPBundleItemData::Describe(Fields& fields) {
    IAPItemData::Describe(fields);
    FIELDS(SoftCurrencyAmount, HardCurrencyAmount, SoftCurrencyIcon, HardCurrencyIcon, ExtraPowers);
}

Receipt IAPOfferPackItemData::GetReceipt() const {
    Receipt receipt = IAPBundleItemData::GetReceipt();
    // The picture stands without a text, after the currencies and powers that the bundle has
    // listed.
    if (NonConsumable) receipt.chips.push_back({iconProduct, {}});
    return receipt;
}

void IAPOfferPackItemData::Describe(Fields& fields) {
    IAPBundleItemData::Describe(fields);
    FIELDS(Type, Template, TemplateDuble, Title, GroupId, OneTimePurchase, NonConsumable, iconProduct, Percentage);
}

void IAPPiggyBankConfig::Describe(Fields& fields) {
    IAPItemData::Describe(fields);
    FIELDS(Title, Description, ButtonText);
}

Receipt IAPUnlimitedSuperTower::GetReceipt() const {
    Receipt receipt{Icon, Translations::Get("SUPER_TOWER_TITLE"), {}};
    // The bundle's receipt is not called, so currencies do not show. Only the first power is
    // looked at, and Icon stays the picture when the list is empty or the game does not know that
    // power.
    if (ExtraPowers.empty()) return receipt;
    const Asset<ExtraPowerInfoSO> power = ExtraPowerManager::GetPowerInfoFromName(GetPowerUpName(ExtraPowers[0].Type));
    if (power) receipt.picture = power->SmallSprite;
    return receipt;
}

void IAPAllInOneOfferItemData::Describe(Fields& fields) {
    IAPBundleItemData::Describe(fields);
    FIELDS(Title, GeneralTitle, PercentageDiscount);
}

Receipt IAPTimedSaleItemData::GetReceipt() const {
    // With powers beside it, the tokens read as a plain number next to the pack.
    Receipt receipt{Icon, ExtraPowers.empty() ? Gain(HardCurrency) : std::to_string(HardCurrency), {}};
    AddPowerChips(ExtraPowers, receipt);
    return receipt;
}

void IAPTimedSaleItemData::Describe(Fields& fields) {
    IAPItemData::Describe(fields);
    FIELDS(Title, Template, ChristmasTemplate, Off, HardCurrency, ExtraPowers);
}

bool IAPTimedOfferItemData::CanBePurchased() const {
    // Asks by the same ID() that the offer's handler records after payment; the two must go on
    // using one id.
    return !TimedOfferPacksManager::IsPurchased(ID());
}

Receipt IAPTimedOfferItemData::GetReceipt() const {
    // A power outranks a currency, just as it does when the offer is granted: with a power set,
    // CurrencyCount is ignored.
    return {Icon, Gain(PowerUpType != PowerUpType::None ? PowerUpCount : CurrencyCount), {}};
}

void IAPTimedOfferItemData::Describe(Fields& fields) {
    IAPItemData::Describe(fields);
    FIELDS(PowerUpCount, PowerUpType, CurrencyCount, CurrencyType, TitleText, PayCurrencyPrice, PayCurrencyType);
}

Receipt IAPMilestoneOfferItemData::GetReceipt() const {
    return {Icon, Gain(Amount), {}};
}

void IAPMilestoneOfferItemData::Describe(Fields& fields) {
    IAPItemData::Describe(fields);
    FIELDS(PowerUpType, CurrencyType, Amount);
}

const IAPOfferPackItemData* IAPOfferpackConfig::GetDataFromType(OfferPackType type) const {
    // The first match wins if two packs share a type. The pointer leads into Data, so it lasts
    // only while that list is left unchanged.
    const auto found = std::ranges::find(Data, type, &IAPOfferPackItemData::Type);
    return found != Data.end() ? &*found : nullptr;
}

void DailyRewardItem::Describe(Fields& fields) {
    FIELDS(MainRewards, AdRewards);
}

void IAPDailyRewardItemData::Describe(Fields& fields) {
    IAPItemData::Describe(fields);
    FIELDS(Rewards);
}

int IAPTutorialPackConfig::CalculateValue() const {
    int& value = GameStateManager::iapTutorialValue;
    // A negative value means that none has been fixed yet. With 500 required and 320 in hand, the
    // first call during the tutorial stores 180, and later calls return 180 even after the player
    // has been paid. Computed afresh, a receipt made after the credit would show 0. A player who
    // already has enough gets a stored 0, and outside the tutorial an unset value is returned as 0
    // without being stored.
    if (value < 0 && IsShopTutorialRunning()) value = std::max(0, CurrencyReqCount - GameManager::GetMoney());
    return std::max(0, value);
}

bool IAPTutorialPackConfig::CanBePurchased() const {
    // Requirements is tested for presence before it is looked into. The pack's value plays no part
    // here, so a pack worth 0 can still be taken.
    return GameRemoteConfig::IsTutorialBranchNew() && IsShopTutorialRunning() &&
           !GameStateManager::State->SeenTutorials.IsGroupTutorialSeen(TutorialGroupID) &&
           (!Requirements || Requirements->IsEligible());
}

Receipt IAPTutorialPackConfig::GetReceipt() const {
    return {Icon, Gain(CalculateValue()), {}};
}

void IAPTutorialPackConfig::Describe(Fields& fields) {
    IAPCardItemData::Describe(fields);
    FIELDS(TutorialGroupID, CurrencyReqCount, MinCount, CurrencyType, Requirements);
}

}  // namespace redoubt
