/*
 * Registers the purchase log's handler under its own ID and, at each frame, executes the
 * registered handlers that are due.
 */
#include "online/requests/connection_manager.h"

#include "online/requests/log_requests.h"

namespace redoubt {

REGISTER_COMPONENT(ConnectionManager);

void ConnectionManager::Initialize() {
    const auto purchases = std::make_shared<LogPurchasesRequestHandler>();
    _requests.Set(purchases->ID(), purchases);
}

void ConnectionManager::ForceExecute(RequestID id) {
    // Nothing is sent here: this only ends the wait, and the next poll sends if the handler's
    // conditions hold.
    Instance->_requests.At(id)->ForceExecute();
}

void ConnectionManager::FrameUpdate() {
    for (const auto& [id, handler] : _requests) {
        if (handler->CanExecute()) handler->Execute();
    }
}

}  // namespace redoubt
