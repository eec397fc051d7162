#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "base/format.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace redoubt {

namespace {

/// A purse in a counter: the currency's icon and the amount beside it, which the counter lays out in the reader's
/// order.
class BalanceCounter : public Component {
protected:
    void Describe(Fields& fields) override { FIELDS(_icon, _txt); }

    void Show(const std::string& sprite, int amount) {
        _icon->SetPicture(InlineSprite(sprite));
        _txt->SetText(Format("{0}", amount));
    }

private:
    Ref<Image> _icon;
    /// The amount.
    Ref<Label> _txt;
};

/// Keeps the counter at the money of the content that is being played, with that content's icon.
class MoneyText : public BalanceCounter {
    void OnActivated() override {
        Refresh();
        EventManager::SubscribeWhileActive(EventKeys::ON_MONEY_CHANGED, this, &MoneyText::Refresh);
        EventManager::SubscribeWhileActive(EventKeys::ON_GAME_MODE_CHANGE, this, &MoneyText::Refresh);
    }

    void Refresh() { Show("Money" + GameManager::SuffixContentMode(), GameManager::GetMoney()); }
};

/// The same for the tokens.
class TokenText : public BalanceCounter {
    void OnActivated() override {
        Refresh();
        EventManager::SubscribeWhileActive(EventKeys::ON_TOKEN_CHANGED, this, &TokenText::Refresh);
    }

    void Refresh() { Show("Token", GameManager::GetToken()); }
};

/// And for the train tickets.
class TicketText : public BalanceCounter {
    void OnActivated() override {
        UpdateTxt();
        EventManager::SubscribeWhileActive(EventKeys::ON_TICKET_CHANGED, this, &TicketText::UpdateTxt);
    }

    void UpdateTxt() { Show("Ticket", GameManager::GetTicket()); }
};

REGISTER_COMPONENT(TicketText);
REGISTER_COMPONENT(MoneyText);
REGISTER_COMPONENT(TokenText);

}  // namespace

}  // namespace redoubt
