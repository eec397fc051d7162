#pragma once

#include <functional>

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;

/// Asks for the player's consent at the first start, and then leads a newcomer through the story into the first level.
class PrivacyPolicy : public UIScreen {
public:
    /// Lets the player choose a language first. The callback runs once, when they have accepted.
    void Init(std::function<void()> callback);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void OnAcceptClicked();
    void ShowFirstLaunchStory();
    Task OnStoryClicked();

    Ref<Button> _accept;
    Ref<Button> _languageButton;
    Ref<Button> _link;
    Ref<Button> _eula;
    std::function<void()> _callback;
    bool _isStoryClicked = false;
};

}  // namespace redoubt
