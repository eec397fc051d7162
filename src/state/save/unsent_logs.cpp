/*
 * Keeps the queue of unsent analytics events in _logEvents, oldest first, and mirrors it as JSON
 * in the preferences so that it outlives the process.
 */
#include "base/log.h"
#include "base/numbers.h"
#include "platform/storage/preferences.h"
#include "state/game_state_manager.h"
#include "state/json/json_converter.h"

namespace redoubt {
namespace {

constexpr std::string_view kPreference = "UnsentLogEvents";
// The whole queue is written again with each event, so it has to stay short.
constexpr int kMostUnsentLogs = 100;

void DropOldest(std::vector<LogEventData>& events, int count) {
    // The clamp lets callers pass a count below 0 or above the size.
    events.erase(events.begin(), events.begin() + std::clamp(count, 0, SizeOf(events)));
}

void Store(const std::vector<LogEventData>& events) {
    Preferences::SetString(kPreference, JsonConverter::SerializeObject(events));
}

}  // namespace

void GameStateManager::LoadUnsentLogs() {
    _logEvents.clear();
    const std::string stored = Preferences::GetString(kPreference);
    if (stored.empty()) return;
    try {
        // If this throws, nothing is assigned and the queue stays empty.
        _logEvents = JsonConverter::DeserializeObject<std::vector<LogEventData>>(stored);
    } catch (const JsonException& error) {
        Log::Warning("The unsent analytics events are dropped: {}", error.what());
    }
}

void GameStateManager::AddLogEvent(LogEventData logEventData) {
    _logEvents.push_back(std::move(logEventData));
    // At 101 events this drops 101 - 100 = 1; at 40 it passes -60, which drops none.
    DropOldest(_logEvents, CountOfUnsentLogs() - kMostUnsentLogs);
    Store(_logEvents);
}

void GameStateManager::RemoveUnsentEventLogs(int countOfUnsentLogs) {
    // New events join at the end, so with 5 sent out of 7 held, the 2 later ones stay.
    DropOldest(_logEvents, countOfUnsentLogs);
    Store(_logEvents);
}

}  // namespace redoubt
