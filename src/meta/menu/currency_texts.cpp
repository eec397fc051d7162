#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "base/format.h"
#include "engine/text/label.h"

namespace redoubt {

namespace {

std::string BalanceText(const std::string& sprite, int amount) {
    return Format("<sprite=\"{0}\" index=0>{1}", sprite, amount);
}

/// Keeps the label beside it at the money of the content that is being played, with that content's icon.
class MoneyText : public Component {
    void Describe(Fields& fields) override { FIELDS(_txt); }

    void OnActivated() override {
        Refresh();
        EventManager::SubscribeWhileActive(EventKeys::ON_MONEY_CHANGED, this, &MoneyText::Refresh);
        EventManager::SubscribeWhileActive(EventKeys::ON_GAME_MODE_CHANGE, this, &MoneyText::Refresh);
    }

    void Refresh() { _txt->SetText(BalanceText("Money" + GameManager::SuffixContentMode(), GameManager::GetMoney())); }

    Ref<Label> _txt;
};

/// The same for the tokens.
class TokenText : public Component {
    void OnActivated() override {
        Refresh();
        EventManager::SubscribeWhileActive(EventKeys::ON_TOKEN_CHANGED, this, &TokenText::Refresh);
    }

    void Refresh() { Get<Label>()->SetText(BalanceText("Token", GameManager::GetToken())); }
};

/// And for the train tickets.
class TicketText : public Component {
    void OnActivated() override {
        UpdateTxt();
        EventManager::SubscribeWhileActive(EventKeys::ON_TICKET_CHANGED, this, &TicketText::UpdateTxt);
    }

    void UpdateTxt() { Get<Label>()->SetText(BalanceText("Ticket", GameManager::GetTicket())); }
};

REGISTER_COMPONENT(TicketText);
REGISTER_COMPONENT(MoneyText);
REGISTER_COMPONENT(TokenText);

}  // namespace

}  // namespace redoubt
