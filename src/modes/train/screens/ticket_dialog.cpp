#include "app/game/game_manager.h"
#include "meta/battery/ad_refill_dialog.h"

namespace redoubt {

/// Gives a train ticket for an advertisement.
class TicketDialog : public AdRefillDialog {
    const char* TitleKey() const override { return "EXTRA_TICKET"; }
    void Refill() override { GameManager::EarnTrainTicket(1); }
};

REGISTER_COMPONENT(TicketDialog);

}  // namespace redoubt
