#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;
class Label;
struct GameState;

/// Asks whether to load a cloud copy that is further along, and asks again before that copy is given up. It stays
/// unseen until the player is in the campaign's main menu.
class LoadSavedGameDialog : public UIScreen {
public:
    void Init(std::shared_ptr<GameState> savedGameState);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    /// The question needs an answer.
    void HandleBackButtonPressed() override {}

private:
    Task ShowInMainMenu();
    void ApplyLoadedState();
    void ShowWarning();
    void OneYesWarningClicked();
    void OneNoWarningClicked();
    void Ask(bool isWarning);
    void RefreshTitle();

    std::shared_ptr<GameState> _savedGameState;
    int _allStars = 0;
    std::string _lastLocalizeKey;

    std::vector<Ref<Object>> _graphic;
    Ref<Label> _message;
    Ref<Label> _cloudStars;
    Ref<Label> _localStars;
    Ref<Object> _questionButtons;
    Ref<Object> _warningButtons;
    Ref<Button> _load;
    Ref<Button> _keep;
    Ref<Button> _replace;
    Ref<Button> _back;
};

}  // namespace redoubt
