#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The kind of content that is being played. It follows from the season number.
NAMED_ENUM(ContentMode, Main, Event, Duel, ConveyorBelt, Endless, ConveyorMode);

/// From where the running match was started.
NAMED_ENUM(MainMode, None, Main, Train);

/// What `GameManager::SetCurrentSeason` is given outside the campaign, whose seasons count from 0. The train race
/// plays under `ContentMode::Endless`.
namespace SeasonNumbers {
constexpr int kEvent = -1;
constexpr int kEndless = -55;
constexpr int kDuel = -60;
constexpr int kTrain = -75;
constexpr int kBeltEvent = -101;
constexpr int kConveyorMode = -155;
}  // namespace SeasonNumbers

constexpr ContentMode ContentModeOf(int seasonNumber) {
    if (seasonNumber >= 0) return ContentMode::Main;
    if (seasonNumber == SeasonNumbers::kDuel) return ContentMode::Duel;
    if (seasonNumber < -150) return ContentMode::ConveyorMode;
    if (seasonNumber < -100) return ContentMode::ConveyorBelt;
    if (seasonNumber < -50) return ContentMode::Endless;
    return ContentMode::Event;
}

}  // namespace redoubt
