/*
 * Holds the table of handlers by event, and the wrapper that keeps one handler's failure from
 * stopping the others.
 */
#include "app/events/event_manager.h"

#include <map>

#include "base/log.h"

namespace redoubt {

EventManager::Channel& EventManager::ChannelOf(const void* key) {
    // Never destroyed, so it can still be used during exit. A map's references stay valid while
    // handlers add further events.
    static auto& channels = *new std::map<const void*, Channel>;
    return channels[key];
}

EventManager::Call EventManager::LoggingFailures(int eventId, const std::type_info& handlerType, Call call) {
    return [eventId, &handlerType, call = std::move(call)](void* arguments) {
        try {
            call(arguments);
        } catch (const std::exception& failure) {
            Log::Info("Bug in EventId:{} Event : {} \n {}", eventId, failure.what(), TypeName(handlerType));
        }
    };
}

}  // namespace redoubt
