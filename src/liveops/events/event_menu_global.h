#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class EventItem;
class EventScreen;

/// The menu of the live events: a card for each, and the screen of the one that is opened.
class EventMenuGlobal : public Component {
public:
    /// The event that it opens at, or -1 for the cards.
    static inline int OpenEventIndex = -1;

    /// By its position in the loaded list.
    void onEventClicked(int index);
    /// From an event to the cards, and from there to the main menu.
    void close();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnStart() override;

private:
    void ShowCards();
    void ShowList();

    Template<EventItem> _cardTemplate;
    Ref<Object> _cards;
    Ref<Object> _list;
    Ref<EventScreen> _screen;
    Ref<Object> _wallet;
    Ref<Button> _backButton;
    bool _isEventOpen = false;
};

}  // namespace redoubt
