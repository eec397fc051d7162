#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

struct IAPItemData;

/// Shows what a purchase has brought.
class PurchaseSuccessfulDialog : public UIScreen {
public:
    void Setup(const IAPItemData& /*data*/) {}
};

/// The same for the older store.
class PurchaseSuccessfulDialog_Legacy : public UIScreen {
public:
    void Setup(const IAPItemData& /*data*/) {}
};

}  // namespace redoubt
