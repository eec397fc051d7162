/*
 * Books the player's money, tokens and tickets under whichever of the two economies
 * InflationManager reports. Earning picks a purse by the flags that the caller passes, spending by
 * the economy and the mode being played. A change to money or tokens runs in a fixed order: the
 * amount is booked in the state, Record saves and reports it, and then the event is fired, so a
 * listener that asks for the balance gets the new one. Tickets have a single balance in both
 * economies and change through ChangeTickets.
 */
#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "base/numbers.h"
#include "liveops/events/live_ops_data_manager.h"
#include "meta/hangar/notification_badge_calculator.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/endless/endless_data.h"
#include "state/economy/inflation_manager.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

// The first economy keeps what came in and what went out, season by season. The second keeps one balance of money and
// one of tokens, beside the purses of the events.
namespace redoubt {

namespace {

GameState& State() {
    return *GameStateManager::State;
}

bool IsEventPurse() {
    return GameManager::CurrentModeInfo().purse == Purse::Event;
}

/// Null when no event is selected.
Season* EventRecord() {
    return LiveOpsDataManager::CurrentRecord();
}

// Subtracts in 64 bits, so that two large ints cannot overflow before the result is brought back
// into int range.
int SeasonBalance() {
    return ClampToInt(int64_t{GameProgressManager::CurrentMoney()} - GameProgressManager::CurrentSpentMonet());
}

// The flags are tested before the economy, so event, endless and conveyor money is routed the same
// way in both. When the record for a flag is absent, nothing is credited; the money does not fall
// through to another purse.
void Credit(int value, MoneySource source) {
    if (source.isEvent) {
        if (State().EventList.Exists()) GameProgressManager::AddMoney(value);
    } else if (source.isEndless) {
        if (State().Endless) AddTo(State().Endless->Money, value);
    } else if (source.isConveyormode) {
        if (State().ConveyorMode) AddTo(State().ConveyorMode->Money, value);
    } else if (!InflationManager::IsDefault()) {
        AddTo(State().SoftCurrency, value);
    } else if (source.isPurchased) {
        AddTo(State().PurchasedMoney, value);
    } else {
        GameProgressManager::AddMoney(value);
    }
}

void Debit(int value) {
    if (InflationManager::IsDefault()) {
        // The train has no purse until its first race, so on its page all is paid from what was bought.
        const int fromSeason = std::max(std::min(value, SeasonBalance()), 0);
        // With 300 left in the season, a price of 500 books 300 here and the other 200 to
        // SpentMoney below. A season balance below 0 counts as 0, so the whole price then goes to
        // SpentMoney.
        if (fromSeason > 0) GameProgressManager::AddSpentMoney(fromSeason);
        AddTo(State().SpentMoney, value - fromSeason);
    } else if (!IsEventPurse()) {
        AddTo(State().SoftCurrency, -value);
    } else if (Season* event = EventRecord()) {
        AddTo(event->SpentMoney, value);
    }
}

const char* MoneyName(MoneySource source) {
    if (source.isEvent) return InflationManager::IsDefault() ? "EventCash" : "EventCurrency";
    if (source.isEndless) return InflationManager::IsDefault() ? "EndlessCash" : "EndlessCurrency";
    return InflationManager::IsDefault() ? "Cash" : "SoftCurrency";
}

const char* TokenName() {
    return InflationManager::IsDefault() ? "Token" : "HardCurrency";
}

void Record(ResourceFlowType flow, const char* currency, int value, const std::string& itemType) {
    GameStateManager::Save();
    LogManager::NewResourceEvent(flow, currency, static_cast<float>(value), itemType);
}

void RefreshBadges() {
    if (NotificationBadgeCalculator::Instance) NotificationBadgeCalculator::Instance->Refresh();
}

void ChangeTickets(int by) {
    AddTo(State().TrainTicket, by);
    GameStateManager::Save();
    EventManager::Fire(EventKeys::ON_TICKET_CHANGED);
}

}  // namespace

int GameManager::GetMoney(bool forceEvent) {
    // A forced read goes to the event in either economy. Without forcing, only the second economy
    // reads it here; in the first, an event mode goes on to the season balance.
    if (forceEvent || (IsEventPurse() && !InflationManager::IsDefault())) {
        const Season* event = EventRecord();
        return event != nullptr ? event->GetMoney() : 0;
    }
    if (!InflationManager::IsDefault()) return State().SoftCurrency;
    // Bought money counts only in modes with the campaign purse. With 300 in the season, 1000
    // bought and 200 of that spent, the result is 1100.
    const int64_t purchased =
        CurrentModeInfo().purse == Purse::Campaign ? int64_t{State().PurchasedMoney} - State().SpentMoney : 0;
    return ClampToInt(SeasonBalance() + purchased);
}

void GameManager::EarnMoney(int value, const std::string& itemType, MoneySource source) {
    Credit(value, source);
    Record(ResourceFlowType::Source, MoneyName(source), value, itemType);
    EventManager::Fire(EventKeys::ON_MONEY_CHANGED);
    const Ref<NotificationBadgeCalculator> badges = NotificationBadgeCalculator::Instance;
    if (badges && badges->Host().IsActiveInScene()) RefreshBadges();
}

void GameManager::SpendMoney(int value, const std::string& itemType) {
    Debit(value);
    Record(ResourceFlowType::Sink, MoneyName({.isEvent = IsEventPurse()}), value, itemType);
    EventManager::Fire(EventKeys::ON_MONEY_CHANGED);
    RefreshBadges();
}

int GameManager::GetToken() {
    // With 20 earned, 50 bought and 30 spent, the first economy gives 40. The cast on the first
    // term makes the whole sum 64-bit.
    return InflationManager::IsDefault()
               ? ClampToInt(int64_t{State().Token} + State().PurchasedToken - State().SpentToken)
               : State().HardCurrency;
}

void GameManager::EarnToken(int value, const std::string& itemType, bool isPurchased) {
    if (InflationManager::IsDefault()) {
        AddTo(isPurchased ? State().PurchasedToken : State().Token, value);
    } else {
        AddTo(State().HardCurrency, value);
    }
    Record(ResourceFlowType::Source, TokenName(), value, itemType);
    EventManager::Fire(EventKeys::ON_TOKEN_CHANGED);
    if (!CurrentModeInfo().playsCards) RefreshBadges();
}

void GameManager::SpendToken(int value, const std::string& itemType) {
    if (InflationManager::IsDefault()) {
        AddTo(State().SpentToken, value);
    } else {
        AddTo(State().HardCurrency, -value);
    }
    Record(ResourceFlowType::Sink, TokenName(), value, itemType);
    EventManager::Fire(EventKeys::ON_TOKEN_CHANGED);
}

int GameManager::GetTicket() {
    return State().TrainTicket;
}

void GameManager::EarnTrainTicket(int value) {
    ChangeTickets(value);
}

void GameManager::SpendTicket(int value) {
    // With 2 tickets and a price of 3 nothing changes: no save, no event, and the caller is not
    // told.
    if (GetTicket() >= value) ChangeTickets(-value);
}

}  // namespace redoubt
