#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The shop that this build of the game sells through: the setting `store` names it. Its name is what the purchase log
/// and the player's profile send as the market, and what update records are matched against. The shops of the country
/// keep the numbers by which builds for them are told apart; the two global stores stand apart from them, and a rule
/// that knows no page of a shop's own takes the global store's.
NAMED_ENUM(CustomAppStore, Bazaar = 0, Myket = 1, Zarinpal = 2, Xsolla = 3, Samsung = 4, AppGallery = 5,
           GooglePlay = 100, AppleAppStore = 101);

/// Their prices come in toman, which are shown as whole numbers.
constexpr bool SellsInToman(CustomAppStore store) {
    return store == CustomAppStore::Bazaar || store == CustomAppStore::Myket || store == CustomAppStore::Zarinpal;
}

}  // namespace redoubt
