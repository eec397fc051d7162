/*
 * Fills a dialog with what a bought item gives: a headline with its picture, and a chip for each
 * further reward. Setup does the drawing and remembers the item, so that a change of language
 * while the dialog is active can draw everything again from a fresh receipt.
 */
#include "store/screens/purchase_successful_dialog.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "store/catalogue/iap_item_data.h"
#include "store/widgets/reward_chip.h"

namespace redoubt {

REGISTER_COMPONENT(PurchaseSuccessfulDialog);
REGISTER_COMPONENT(PurchaseSuccessfulDialog_Legacy);

void PurchaseSuccessfulDialog::Describe(Fields& fields) {
    FIELDS(_currencyImg, _currencyTxt, _rewards, _chip, _ok);
}

void PurchaseSuccessfulDialog::OnCreated() {
    _ok->Clicked.Connect(this, [this] { Close(); });
}

void PurchaseSuccessfulDialog::OnActivated() {
    PauseMatch("purchase");
    Translations::LanguageChanged().Connect(Activation(), [this] {
        if (_shown) Setup(*_shown);
    });
}

void PurchaseSuccessfulDialog::Setup(const IAPItemData& data) {
    _shown = &data;
    const Receipt receipt = data.GetReceipt();
    _currencyImg->SetPicture(receipt.picture);
    _currencyTxt->SetText(receipt.headline);
    _currencyTxt->SetActive(!receipt.headline.empty());
    // Setup can run more than once on the same dialog, so the old chips go first; otherwise they
    // would pile up.
    _rewards->DestroyChildren();
    for (const Receipt::Chip& chip : receipt.chips) _chip.Create(_rewards)->Show(chip.picture, chip.text);
}

}  // namespace redoubt
