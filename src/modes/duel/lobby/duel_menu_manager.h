#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// The duel's lobby: the player's card and arsenal, and opposite them the opponent's, once a search has found one.
class DuelMenuManager : public Component {
public:
    static inline Ref<DuelMenuManager> Instance;

    /// A duel needs the network. Without it this tells the player so.
    static bool CheckConnection();

    /// Shows the opponent, and starts the duel a moment later.
    Task finded();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void OnBackKey();
    void myStart();
    void ready();
    void goToGame();
    void exit();
    void OnHangerButtonClicked();

    Ref<Button> _hangerButton;
    Ref<Button> _backButton;
    /// The pages of a first visit, until the player has turned the last.
    Ref<Object> _introduction;
    Ref<Label> name;
    /// The player's own picture, as the profile has it.
    Ref<Image> _avatar;
    Ref<Label> _rating;
    Ref<Object> EnemyInfo;
    Ref<Object> QuestionMark;
    Ref<Object> FindOpp;
    Ref<Button> startBtn;
    Ref<Button> readyBtn;
};

}  // namespace redoubt
