#pragma once

#include "app/screens/ui_screen.h"
#include "engine/assets/template.h"

namespace redoubt {

class Button;
class Image;
class Label;
class RewardChip;
struct IAPItemData;

/// Shows what a purchase has brought. The grant is complete before it opens.
class PurchaseSuccessfulDialog : public UIScreen {
public:
    void Setup(const IAPItemData& data);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    /// A catalogue item, which lasts as long as the game; told again if the player switches the language.
    const IAPItemData* _shown = nullptr;
    Ref<Image> _currencyImg;
    Ref<Label> _currencyTxt;
    Ref<Object> _rewards;
    Template<RewardChip> _chip;
    Ref<Button> _ok;
};

/// The same for the older store.
class PurchaseSuccessfulDialog_Legacy : public PurchaseSuccessfulDialog {};

}  // namespace redoubt
