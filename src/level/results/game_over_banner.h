#pragma once

#include <string>
#include <vector>

#include "app/screens/ui_screen.h"

namespace redoubt {

class AdvRewardButton;
class Animator;
class Button;

/// The campaign's defeat screen. Every way on loads a scene: a revive for an advertisement, a restart, or the menu.
class GameOverBanner : public UIScreen, public IUIGameOverBanner {
public:
    void Show() override;

    /// `isEnd`: the advertisement was watched to its end.
    void Revive(bool isEnd);
    void Restart();
    void Quit();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void ReportLostRace();
    void Leave();
    /// With the level's defeat story, if the level has never been won.
    void LoadMenu(const std::string& name);

    /// The train race has buttons of its own.
    Ref<Object> _buttons;
    Ref<Object> _trainButtons;
    Ref<Button> RestartButton;
    std::vector<Ref<Button>> _restartButtons;
    std::vector<Ref<Button>> _quitButtons;
    Ref<Object> withRevive;
    Ref<Object> withoutRevive;
    Ref<Animator> _anim;
    Ref<AdvRewardButton> rewardButton;
};

}  // namespace redoubt
