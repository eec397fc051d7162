/*
 * Turns the remote list of events into `data`, on activation and again whenever remote values
 * arrive. The selection is only an index kept by `GameManager`, so a reload has to move that index
 * along with the event it stood for. A selected event that the new list no longer carries is set
 * aside in `_withdrawn`. The other lookups go through `Selected`, which knows both places.
 */
#include "liveops/events/live_ops_data_manager.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "base/log.h"
#include "base/numbers.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(LiveOpsDataManager);

namespace {

/// Throws, saying why, if the event could not be played.
void CheckUsable(const LiveOpsData& event, const std::vector<LiveOpsData>& earlier) {
    // In seconds, and low enough that `SecondsLeft` can add any `int` duration without overflowing
    // 64 bits.
    constexpr int64_t kLatestStart = 100'000'000'000;
    if (event.levels.empty()) throw std::runtime_error("it has no levels");
    if (!IsIndexOf(LevelSceneManager::Events(), event.HangarIndex)) throw std::runtime_error("it has no such hangar");
    if (event.startTimeEncoded < 0 || event.startTimeEncoded > kLatestStart)
        throw std::runtime_error("its start is no date");
    // `earlier` holds accepted definitions only, so the first usable one wins an id. If the first
    // of two with id 7 has no levels, the second is still taken.
    if (std::ranges::count(earlier, event.eventId, &LiveOpsData::eventId) > 0)
        throw std::runtime_error("its id is taken");
}

std::vector<LiveOpsData> UsableEvents(const Json::Array& definitions, const std::string& branch) {
    std::vector<LiveOpsData> events;
    for (int position = 0; position < SizeOf(definitions); ++position) {
        // Caught per definition, so a faulty one costs only itself and the loop goes on.
        try {
            auto event = FromJson<LiveOpsData>(definitions[position]);
            // Comes before the check, so an event of another branch is passed over without a
            // warning and does not occupy its id.
            if (event.branch != branch) continue;
            CheckUsable(event, events);
            events.push_back(std::move(event));
        } catch (const std::exception& fault) {
            Log::Warning("Event definition {} is skipped: {}", position, fault.what());
        }
    }
    return events;
}

}  // namespace

void LiveOpsDataManager::OnActivated() {
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, Activation(), setData);
    setData();
}

void LiveOpsDataManager::setData() {
    Load(GameRemoteConfig::GetEventData(), GameRemoteConfig::GetEventBranch());
}

void LiveOpsDataManager::Load(const std::string& text, const std::string& branch) {
    std::vector<LiveOpsData> events;
    try {
        const Json list = text.empty() ? Json() : Json::Parse(text);
        // A document that is no list offers no events, as the empty default does.
        if (list.IsArray()) {
            events = UsableEvents(list.AsArray(), branch);
        } else if (!list.IsNull()) {
            Log::Warning("The events are not a list, so none is on offer");
        }
    } catch (const std::exception& fault) {
        // Leaves before `data` is touched: after unreadable text the earlier events and the
        // selection stay. Empty text is different, as it becomes a null document and empties the
        // list.
        return Log::Warning("The list of events cannot be read: {}", fault.what());
    }

    // A copy, because `Selected` points into `data` or `_withdrawn`, and both are replaced below.
    std::optional<LiveOpsData> selected;
    if (Selected() != nullptr) selected = *Selected();
    data = std::move(events);
    _withdrawn.reset();
    if (!selected) return;

    // A definition that has lost levels does not count as the same event, since the current level
    // might no longer exist in it. If three levels became two, the old definition is set aside and
    // stays selected.
    const auto kept = std::ranges::find_if(data, [&](const LiveOpsData& event) {
        return event.eventId == selected->eventId && event.levels.size() >= selected->levels.size();
    });
    if (kept == data.end()) _withdrawn = std::move(selected);
    // If nothing was kept, `kept` is the end, so with four events the index becomes 4, which
    // `Selected` answers from `_withdrawn`.
    GameManager::SetCurrentEventIndex(static_cast<int>(kept - data.begin()));
}

const LiveOpsData* LiveOpsDataManager::Selected() {
    const int index = GameManager::CurrentEventIndex();
    if (IsIndexOf(data, index)) return &data[index];
    return index == SizeOf(data) && _withdrawn ? &*_withdrawn : nullptr;
}

const LiveOpsData& LiveOpsDataManager::GetCurrentData() {
    if (const LiveOpsData* event = Selected()) return *event;
    throw std::out_of_range("no live event is selected");
}

LiveopsEvent2* LiveOpsDataManager::CurrentRecord() {
    return Selected() != nullptr ? GameStateManager::FindEvent(*Selected()) : nullptr;
}

int LiveOpsDataManager::CurrentRecordIndex() {
    const LiveopsEvent2* record = CurrentRecord();
    return record != nullptr ? static_cast<int>(record - &GameStateManager::State->EventList[0]) : -1;
}

bool LiveOpsDataManager::isEventAvailable() {
    return Selected() != nullptr && GameManager::CurrentLevel < SizeOf(Selected()->levels);
}

bool LiveOpsDataManager::CheckMode(EventObjectiveType objective) {
    return isEventAvailable() && GetCurrentData().levels.at(GameManager::CurrentLevel).objective == objective;
}

void LiveOpsDataManager::EndEvent(const LiveOpsData& event) {
    std::vector<int>& completed = GameStateManager::State->CompletedEvents;
    // An event without a record was never seen by the player. With the second test, repeated calls
    // neither add the id again nor save.
    if (GameStateManager::FindEvent(event) == nullptr || std::ranges::count(completed, event.eventId) > 0) return;
    Log::Info("End Event {0}", event.eventId);
    completed.push_back(event.eventId);
    GameStateManager::Save();
}

}  // namespace redoubt
