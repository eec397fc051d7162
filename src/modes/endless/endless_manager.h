#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class LevelItemEndless;
class Pager;
class TextInput;
class UiRewards;

/// The endless mode's page of the main menu: a card for each level, and the panels that take the cards' place.
class EndlessManager : public Component {
public:
    static inline Ref<EndlessManager> Instance;

    /// That of the last run; an index of `EndlessModeSO::levels`. It outlasts the page, for the run.
    static inline int level = 0;

    /// Turns the pager of the levels to that card.
    void GoToLevel(int index);
    void EnterEndlessMode(int index);
    void OpenRewards(int index);
    /// The lesson, the prizes or the question of a name, in the cards' place while the page shows.
    bool IsPanelOpen() const { return IsRunning() && !_front->IsActive(); }
    void ClosePanel();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void init();
    /// After a first run, a player who still has a given name is asked for one to show on the leaderboard.
    void ShowUsername();
    void Submit();
    void OpenPanel(Ref<Object> panel);
    void ShowOnly(Ref<Object> part);

    Ref<Object> _front;
    Ref<Object> detail;
    Ref<UiRewards> rewards;
    Ref<Object> setUsername;
    Ref<TextInput> usernameField;
    Ref<Object> LevelContainer;
    Template<LevelItemEndless> LevelCard;
    Ref<Pager> snap;
    Ref<Button> _detailsButton;
    Ref<Button> _submitButton;
    std::vector<Ref<Button>> _closeButtons;
};

}  // namespace redoubt
