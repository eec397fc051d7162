#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/screens/ui_screen.h"
#include "engine/text/lettering.h"

namespace redoubt {

class Button;
class Label;

/// One message and an OK button; the match waits while it is up. `UIManager::ShowBasicDialog` opens it.
class BasicDialog : public UIScreen {
public:
    /// A second message replaces the first, and OK then runs both actions. An action may be empty.
    void Show(const Wording& title, std::function<void()> onClicked);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void HandleBackButtonPressed() override { Confirm(); }

private:
    void OnCloseStarted() override { _actions.clear(); }
    void Confirm();

    Ref<Label> _title;
    Ref<Button> _okBtn;
    std::vector<std::function<void()>> _actions;
};

}  // namespace redoubt
