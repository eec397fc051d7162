/*
 * Keeps a signal's handlers and calls them in the order they were added. Disconnecting only
 * empties a handler's owner, which stops further calls at once; the entry itself is erased later,
 * when no dispatch is running. The list is shared with running dispatches, so it outlasts a signal
 * destroyed by its own handler.
 */
#include "base/signal.h"

#include <algorithm>
#include <vector>

namespace redoubt::detail {

struct SignalBase::Handlers {
    struct Handler {
        Owner owner;  // Emptied to disconnect: the handler may be the one that is running.
        MethodId method;
        std::function<void(void*)> call;
    };

    // Held by pointer so that a running handler stays where it is when a connection makes the list
    // grow.
    std::vector<std::unique_ptr<Handler>> list;
    int runningDispatches = 0;

    void DropEnded() {
        // Erasing during a dispatch would shift the indices it walks by and could destroy the
        // function being called.
        if (runningDispatches == 0) std::erase_if(list, [](const auto& handler) { return !handler->owner.IsAlive(); });
    }
};

void SignalBase::Add(Owner owner, MethodId method, std::function<void(void*)> call) {
    if (!_handlers) _handlers = std::make_shared<Handlers>();
    // Sweeps only when the list is about to grow, which spares most connections the walk.
    if (_handlers->list.size() == _handlers->list.capacity()) _handlers->DropEnded();
    _handlers->list.push_back(std::make_unique<Handlers::Handler>(Handlers::Handler{owner, method, std::move(call)}));
}

void SignalBase::RemoveFirst(Owner owner, MethodId method) {
    if (!_handlers) return;
    const auto found = std::ranges::find_if(
        _handlers->list, [&](const auto& handler) { return handler->owner == owner && handler->method == method; });
    // Only the first match, so a method connected twice stays connected once.
    if (found != _handlers->list.end()) (*found)->owner = {};
}

void SignalBase::Disconnect(Owner owner) {
    if (!_handlers) return;
    for (const auto& handler : _handlers->list) {
        if (handler->owner == owner) handler->owner = {};
    }
}

void SignalBase::DisconnectAll() {
    if (!_handlers) return;
    for (const auto& handler : _handlers->list) handler->owner = {};
    _handlers->DropEnded();
}

void SignalBase::Dispatch(void* arguments) const {
    if (!_handlers) return;
    // Shares the list, because a handler may destroy the signal itself.
    struct Running {
        // The destructor also runs when a handler throws, so the count cannot stay raised and
        // block later clean-up.
        std::shared_ptr<Handlers> handlers;
        ~Running() {
            --handlers->runningDispatches;
            handlers->DropEnded();
        }
    } running{_handlers};
    // A count rather than a flag, since a handler may emit the same signal again: only the
    // outermost dispatch brings it back to 0 and erases.
    ++running.handlers->runningDispatches;

    const auto& list = running.handlers->list;
    // NOLINTNEXTLINE(modernize-loop-convert): by index and up to the first count, since a handler may connect another.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        // Tested just before each call, because an earlier handler may have disconnected this one
        // or destroyed its owner.
        if (list[i]->owner.IsAlive()) list[i]->call(arguments);
    }
}

}  // namespace redoubt::detail
