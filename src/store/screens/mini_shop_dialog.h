#pragma once

#include "app/screens/ui_screen.h"
#include "store/catalogue/iap_currency_item_type.h"

namespace redoubt {

/// Offers the packs that cover what the player is short of.
class MiniShopDialog : public UIScreen {
public:
    void Setup(IAPCurrencyItemType /*type*/, int /*value*/, std::function<void()> /*onClose*/) {}
};

}  // namespace redoubt
