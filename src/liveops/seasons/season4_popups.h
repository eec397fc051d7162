#pragma once

#include <vector>

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;
class Group;

/// The welcome to the fourth season: a poster and two pages of what is new, each faded away by its button, in turn.
/// Opening it counts as having seen it.
class Season4Popups : public UIScreen {
public:
    /// The player has reached the fourth season and has not been welcomed to it, and remote configuration wants it.
    static bool IsDue();

    /// Lets the poster's button work; the poster sets it once it has landed.
    bool isActive = false;

    void exitClicked1();
    void exitClicked2();
    void exitClicked3();

    void Describe(Fields& fields) override;
    void OnCreated() override;

protected:
    void Initialize() override;

private:
    std::vector<Ref<Group>> pages;
    std::vector<Ref<Button>> _nextButtons;
    int index = 0;
};

/// The poster of the first page. Its landing animation calls `playSound`.
class Season4Poster : public Component {
public:
    void playSound();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    /// Its sound plays as it is activated.
    Ref<Object> boops;
    /// The screen it stands in, unless the template names one.
    OptionalRef<Season4Popups> popup;
};

/// In the menu scene: opens the welcome when it is due, once the menu is showing.
class Season4Init : public Component {
public:
    void OnActivated() override;

private:
    Task OpenWhenDue();
};

}  // namespace redoubt
