/*
 * Turns an ordered upgrade into a text key and back, and works out from the up-time clock how much
 * of its wait is left. Of() takes the values from a hangar step, Key() joins them and FromKey()
 * splits them; the game state is searched by that same text. IsRunning() and Remaining() read the
 * state afresh, so a Delivery may outlive its order and then counts as not running.
 */
#include "meta/hangar/delivery/delivery.h"

#include "app/boot/device_up_time_manager.h"
#include "app/game/content_mode.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "meta/hangar/hangar_step.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/duel/duel_season.h"
#include "modes/endless/endless_data.h"
#include "modes/train/train_season.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

std::optional<int> NumberAfter(std::string_view prefix, std::string_view text) {
    return text.starts_with(prefix) ? ParseInt(text.substr(prefix.size())) : std::nullopt;
}

/// The record that is in force while that season number is.
Season* RecordOfSeason(GameState& state, int number) {
    if (number == SeasonNumbers::kTrain) return state.Train.Get();
    switch (ContentModeOf(number)) {
        case ContentMode::Endless: return state.Endless.Get();
        case ContentMode::ConveyorMode: return state.ConveyorMode.Get();
        default: return IsIndexOf(state.Seasons, number) ? &state.Seasons[number] : nullptr;
    }
}

}  // namespace

Delivery Delivery::Of(const HangarStep& step) {
    return {GameProgressManager::CurrentSeasonString(), step.item, step.root, step.info->DeliveryTime()};
}

std::optional<Delivery> Delivery::FromKey(std::string_view key) {
    const std::vector<std::string> parts = Split(key, '.');
    // A full stop inside the season or the item would spoil the key: "main0.Mk.2.0.20" has five
    // parts and is refused.
    if (parts.size() != 4) return std::nullopt;
    const std::optional<int> root = ParseInt(parts[2]);
    const std::optional<int> minutes = ParseInt(parts[3]);
    if (!root || !minutes) return std::nullopt;
    return Delivery{parts[0], parts[1], *root, *minutes};
}

std::string Delivery::Key() const {
    return Format("{0}.{1}.{2}.{3}", season, item, root, minutes);
}

bool Delivery::IsRunning() const {
    return GameStateManager::State->DeliveryTimeStamps.Contains(Key());
}

bool Delivery::WasShortenedByAd() const {
    return std::ranges::count(GameStateManager::State->isDeliveryUsedAd, Key()) > 0;
}

TimeSpan Delivery::Remaining() const {
    const int64_t* start = GameStateManager::State->DeliveryTimeStamps.Find(Key());
    // A wait of 50 minutes that began 20 minutes ago has 30 left; after 60 minutes it stands at
    // -10, and IsDue() goes by that sign.
    return start != nullptr ? TimeSpan(*start) + Duration() - DeviceUpTimeManager::Now() : TimeSpan();
}

double Delivery::ShareLeft() const {
    // A delivery of zero minutes has no share to work out, and the test keeps the division from a
    // zero divisor.
    return minutes > 0 ? Remaining().TotalMinutes() / minutes : 0;
}

int Delivery::TokensToFinish(int forWholeWait) const {
    // With 20 of 50 minutes left and 5 tokens for the whole wait, 0.4 * 5 makes 2. The lower bound
    // also catches an overdue delivery, whose share is negative.
    return std::max(RoundToInt(ShareLeft() * forWholeWait), 1);
}

Season* Delivery::Destination() const {
    // The result points into the game state, so it must not be kept while the lists there change:
    // a Seasons vector that grows may move its records.
    GameState& state = *GameStateManager::State;
    if (season == "duel") return state.Duel.Get();
    if (const auto number = NumberAfter("main", season)) return RecordOfSeason(state, *number);
    // A season string that matches no prefix, or has no number after it, ends up as -1, which is
    // no index and so gives null.
    const int event = NumberAfter("event", season).value_or(-1);
    return IsIndexOf(state.EventList, event) ? &state.EventList[event] : nullptr;
}

}  // namespace redoubt
