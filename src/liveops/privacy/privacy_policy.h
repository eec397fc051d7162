#pragma once

#include <functional>

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;

/// Asks for the player's consent at the first start.
class PrivacyPolicy : public UIScreen {
public:
    /// Lets the player choose a language first. The callback runs once, when they have accepted.
    void Init(std::function<void()> callback);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Accept();

    Ref<Button> _accept;
    std::function<void()> _callback;
};

}  // namespace redoubt
