/*
 * Shows what is being bought and turns the way the player leaves the sheet into the outcome given
 * to Purchasing::Finish.
 */
#include "store/core/sandbox_checkout.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/purchases/purchasing.h"

namespace redoubt {

REGISTER_COMPONENT(SandboxCheckout);

void SandboxCheckout::Describe(Fields& fields) {
    FIELDS(_product, _price, _pay, _fail, _closeButton);
}

void SandboxCheckout::OnCreated() {
    const auto endsWith = [this](Button& button, PurchaseOutcome outcome) {
        button.Clicked.Connect(this, [this, outcome] {
            // The button's outcome is reported before the sheet closes, because OnCloseStarted
            // reports a cancellation of its own and the player's choice has to come first.
            Purchasing::Finish(outcome);
            Close();
        });
    };
    endsWith(*_pay, PurchaseOutcome::Bought);
    endsWith(*_fail, PurchaseOutcome::Failed);
    endsWith(*_closeButton, PurchaseOutcome::Cancelled);
}

void SandboxCheckout::Show(const Picture& product, const std::string& price) {
    _product->SetPicture(product);
    _price->SetText(price);
}

void SandboxCheckout::OnCloseStarted() {
    Purchasing::Finish(PurchaseOutcome::Cancelled);
}

}  // namespace redoubt
