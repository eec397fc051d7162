#pragma once

#include "state/record/season.h"

namespace redoubt {

/// The money and hangar of the train race, which outlast any one race.
struct TrainSeason : Season {};

}  // namespace redoubt
