#pragma once

#include <vector>

#include "app/screens/ui_screen.h"
#include "engine/assets/template.h"
#include "store/catalogue/iap_currency_item_type.h"

namespace redoubt {

class Button;
class IAPItemUI;
class Label;
struct IAPCurrencyItemData;

/// The smallest pack that covers the shortfall, the next larger one and the largest. If none covers it, the largest.
std::vector<const IAPCurrencyItemData*> PacksForShortfall(const std::vector<IAPCurrencyItemData>& packs, int shortfall);

/// Offers the packs that cover what the player is short of.
class MiniShopDialog : public UIScreen {
public:
    /// `onClose` runs once: when this closes or, if the player goes on to the store, when that does.
    void Setup(IAPCurrencyItemType type, int value, std::function<void()> onClose);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void OnCloseStarted() override;
    void OpenShop();

    Ref<Label> _titleText;
    Template<IAPItemUI> _itemTemplate;
    Ref<Object> _itemsParent;
    Ref<Button> _openShop;
    Ref<Button> _closeButton;
    IAPCurrencyItemType currencyType = IAPCurrencyItemType::Cash;
    std::function<void()> _onClose;
};

}  // namespace redoubt
