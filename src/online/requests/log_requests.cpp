/*
 * Sends the purchases and analytics events that wait in queues. `Execute` notes the queue's
 * length, and the base class then builds the document from that queue through `GetParameters`.
 * Once the answer is verified, `DropOldest` removes that many from the front; after a failure
 * nothing is dropped, so the entries stay for a later request.
 */
#include "online/requests/log_requests.h"

#include "app/remote_config/game_remote_config.h"
#include "base/numbers.h"
#include "platform/settings.h"
#include "state/game_state_manager.h"

namespace redoubt {

void QueueRequestHandler::Execute(std::optional<JsonDict> document, Action onSuccess, Action onFail,
                                  const std::string& version) {
    // If 3 entries wait now and 2 join before the answer, 3 are dropped and 2 stay. A second
    // request in flight would overwrite this count, which is why polls wait for the first to end.
    _countSent = QueueLength();
    RequestHandler::Execute(std::move(document), std::move(onSuccess), std::move(onFail), version);
}

LogPurchasesRequestHandler::LogPurchasesRequestHandler()
    : QueueRequestHandler(RequestID::LogPurchase, RequestFunctionNames::LOG_PURCHASE,
                          ConnectionSettings::LOG_PURCHASE_INTERVAL) {}

JsonDict LogPurchasesRequestHandler::GetParameters() const {
    const GameState& player = *GameStateManager::State;
    return RequestParameters({{"User_ID", player.UserID},
                              {"Product_IDS", JsonList::Of(player.UnsentPurchases).ToString()},
                              {"Branch", GameRemoteConfig::GetVariant()},
                              {"Market", NameOf(Settings::AppStore())}});
}

int LogPurchasesRequestHandler::QueueLength() const {
    return SizeOf(GameStateManager::State->UnsentPurchases);
}

void LogPurchasesRequestHandler::DropOldest(int count) {
    // A cloud copy may have brought a shorter queue since the request left.
    std::vector<std::string>& queue = GameStateManager::State->UnsentPurchases;
    // The clamp keeps the range inside the queue: with 3 sent and 1 left, it erases 1.
    queue.erase(queue.begin(), queue.begin() + std::min(count, QueueLength()));
    GameStateManager::Save();
}

LogEventsRequestHandler::LogEventsRequestHandler()
    : QueueRequestHandler(RequestID::LogEvents, RequestFunctionNames::LOG_EVENT,
                          ConnectionSettings::LOG_EVENT_INTERVAL) {}

JsonDict LogEventsRequestHandler::GetParameters() const {
    JsonList events;
    for (const LogEventData& event : GameStateManager::UnsentLogs()) events.Add(event.ToJsonDict());
    return RequestParameters({{"User_ID", GameStateManager::State->UserID},
                              {"Branch", GameRemoteConfig::GetVariant()},
                              {"Events", events.ToString()}});
}

int LogEventsRequestHandler::QueueLength() const {
    return GameStateManager::CountOfUnsentLogs();
}

void LogEventsRequestHandler::DropOldest(int count) {
    GameStateManager::RemoveUnsentEventLogs(count);
}

}  // namespace redoubt
