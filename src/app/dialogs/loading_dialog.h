#pragma once

#include <functional>
#include <string>

#include "app/screens/ui_screen.h"
#include "engine/text/lettering.h"

namespace redoubt {

class Button;
class Label;

/// Asks the player to wait, with a button to give up. `UIManager::ShowLoadingDialog` opens it.
class LoadingDialog : public UIScreen {
public:
    /// The action runs once, however the dialog closes. It takes the place of an earlier one.
    void Show(const Wording& title, std::function<void()> onClicked);
    void Hide() { Close(); }

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void OnCloseStarted() override;

    Ref<Label> _title;
    Ref<Button> _okBtn;
    std::function<void()> _click;
};

}  // namespace redoubt
