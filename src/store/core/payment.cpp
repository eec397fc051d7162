/*
 * Shows, checks and charges prices in money or tokens: TryPay goes through Require, which asks
 * CanAfford and, when the player is short, opens the mini shop on packs of the matching currency.
 */
#include "store/core/payment.h"

#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "store/catalogue/iap_currency_item_type.h"

namespace redoubt::Payment {

namespace {

IAPCurrencyItemType PacksOf(PriceType type) {
    if (type == PriceType::Token) return IAPCurrencyItemType::Token;
    // A negative season selects event cash for a money price; tokens are the same in either case.
    return GameManager::CurrentSeason() < 0 ? IAPCurrencyItemType::EventCash : IAPCurrencyItemType::Cash;
}

}  // namespace

std::string PriceText(PriceType type, int amount) {
    const std::string currency = type == PriceType::Token ? "Token" : "Money";
    return Format("<sprite=\"{0}\" index=0>{1}", currency + GameManager::SuffixContentMode(), amount);
}

bool CanAfford(PriceType type, int price) {
    return (type == PriceType::Token ? GameManager::GetToken() : GameManager::GetMoney()) >= price;
}

bool Require(PriceType type, int price) {
    if (CanAfford(type, price)) return true;
    UIManager::OpenMiniShop(PacksOf(type), price);
    return false;
}

bool TryPay(PriceType type, int price, const std::string& itemType) {
    // Nothing is spent unless the whole price is covered, so a false result leaves the balance
    // untouched.
    if (!Require(type, price)) return false;
    type == PriceType::Token ? GameManager::SpendToken(price, itemType) : GameManager::SpendMoney(price, itemType);
    return true;
}

}  // namespace redoubt::Payment
