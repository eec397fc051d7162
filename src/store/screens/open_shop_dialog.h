#pragma once

#include <functional>
#include <string>

#include "app/screens/ui_screen.h"
#include "engine/text/lettering.h"

namespace redoubt {

class Button;
class Label;

/// The older store's notice that the player is short of something, with the way to the store.
class OpenShopDialog : public UIScreen {
public:
    /// `onClose` runs once: when this closes or, if the player goes on to the store, when that does.
    void Setup(const Wording& message, std::function<void()> onClose);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void OnCloseStarted() override;
    void OpenShop();

    Ref<Label> _message;
    Ref<Button> _openShop;
    Ref<Button> _closeButton;
    std::function<void()> _onClose;
};

}  // namespace redoubt
