#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;
class Image;
class Label;
class Picture;

/// The payment sheet of the purchasing sandbox. Leaving it in any way but by its two buttons cancels the purchase.
class SandboxCheckout : public UIScreen {
public:
    void Show(const Picture& product, const std::string& price);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { PauseMatch("checkout"); }

private:
    void OnCloseStarted() override;

    Ref<Image> _product;
    Ref<Label> _price;
    Ref<Button> _pay;
    Ref<Button> _fail;
    Ref<Button> _closeButton;
};

}  // namespace redoubt
