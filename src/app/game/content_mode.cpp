/*
 * Holds one constant row of traits for each content mode, so that code which treats the modes
 * alike can read a flag instead of switching on the mode. A season number becomes a mode through
 * `ContentModeOf`, and `InfoOf` then uses the mode's value as the index of its row: season -75
 * gives `Endless` and so the fifth row. That works only while the rows stand in the enumeration's
 * order, which is checked at compile time. The references handed out stay valid for the whole run.
 */
#include "app/game/content_mode.h"

#include <algorithm>
#include <array>

#include "app/screens/screen_ids.h"

namespace redoubt {

namespace {

// A new mode needs its row at the same place as its enumerator. Within a row the fields must
// follow their order in `ContentModeInfo`, and one left out would quietly become false, empty or
// zero, so each row spells out all of them. Only the campaign's level name has a {1}; the other
// modes' names ignore what the remote configuration adds.
constexpr std::array kModes{
    ContentModeInfo{
        .mode = ContentMode::Main,
        .levelName = "Level-{0:000}{1}",
        .firstLevelLesson = true,
        .suffix = "",
        .prefix = "",
        .purse = Purse::Campaign,
        .liveEvent = false,
        .playsCards = false,
        .generatedMaps = false,
        .savesWaves = true,
        .costsEnergy = false,
        .logsLevel = true,
        .hangarAllOpen = false,
        .hangarBadges = true,
        .cardBag = false,
        .defeatScreen = ScreenIds::UIGameOverBannerScreen,
        .victoryScreen = ScreenIds::UIVipPassVictoryScreen,
    },
    ContentModeInfo{
        .mode = ContentMode::Event,
        .levelName = "Event-{0:000}",
        .firstLevelLesson = true,
        .suffix = "_Event",
        .prefix = "Event_",
        .purse = Purse::Event,
        .liveEvent = true,
        .playsCards = false,
        .generatedMaps = false,
        .savesWaves = false,
        .costsEnergy = true,
        .logsLevel = true,
        .hangarAllOpen = true,
        .hangarBadges = true,
        .cardBag = false,
        .defeatScreen = ScreenIds::UIGameOverBannerConveyorBeltScreen,
        .victoryScreen = ScreenIds::UIConveyorBeltVictoryScreen,
    },
    ContentModeInfo{
        .mode = ContentMode::Duel,
        .levelName = "Duel-{0:000}",
        .firstLevelLesson = false,
        .suffix = "",
        .prefix = "",
        .purse = Purse::Own,
        .liveEvent = false,
        .playsCards = false,
        .generatedMaps = false,
        .savesWaves = true,
        .costsEnergy = false,
        .logsLevel = true,
        .hangarAllOpen = true,
        .hangarBadges = true,
        .cardBag = false,
        .defeatScreen = ScreenIds::UIGameOverBannerScreen,
        .victoryScreen = ScreenIds::UIVipPassVictoryScreen,
    },
    ContentModeInfo{
        .mode = ContentMode::ConveyorBelt,
        .levelName = "Conveyor-{0:000}",
        .firstLevelLesson = true,
        .suffix = "",
        .prefix = "",
        .purse = Purse::Own,
        .liveEvent = true,
        .playsCards = true,
        .generatedMaps = false,
        .savesWaves = false,
        .costsEnergy = true,
        .logsLevel = false,
        .hangarAllOpen = false,
        .hangarBadges = false,
        .cardBag = false,
        .defeatScreen = ScreenIds::UIGameOverBannerConveyorBeltScreen,
        .victoryScreen = ScreenIds::UIConveyorBeltVictoryScreen,
    },
    ContentModeInfo{
        .mode = ContentMode::Endless,
        .levelName = "Endless-{0:000}",
        .firstLevelLesson = false,
        .suffix = "_Multiplayer",
        .prefix = "",
        .purse = Purse::Own,
        .liveEvent = false,
        .playsCards = false,
        .generatedMaps = true,
        .savesWaves = false,
        .costsEnergy = true,
        .logsLevel = true,
        .hangarAllOpen = false,
        .hangarBadges = false,
        .cardBag = true,
        .defeatScreen = ScreenIds::UIGameOverBannerEndlessScreen,
        .victoryScreen = ScreenIds::UINormalVictoryScreen,
    },
    ContentModeInfo{
        .mode = ContentMode::ConveyorMode,
        .levelName = "ConveyorMode",
        .firstLevelLesson = false,
        .suffix = "_Multiplayer",
        .prefix = "",
        .purse = Purse::Own,
        .liveEvent = false,
        .playsCards = true,
        .generatedMaps = true,
        .savesWaves = false,
        .costsEnergy = true,
        .logsLevel = true,
        .hangarAllOpen = false,
        .hangarBadges = false,
        .cardBag = true,
        .defeatScreen = ScreenIds::UIGameOverBannerConveyorModeScreen,
        .victoryScreen = ScreenIds::UIConveyorModeVictoryScreen,
    },
};

// A mode without its row, or rows out of the enumeration's order, does not compile.
static_assert(std::ssize(kModes) == std::ranges::count(Enumerators(ContentMode{}), ',') + 1);
// The count alone, five commas plus one for six modes, would let two exchanged rows pass. Here
// each row must be the very one that its own mode leads to: `Duel` has the value 2, so its row has
// to be the third.
static_assert(std::ranges::all_of(kModes, [](const ContentModeInfo& row) {
    return &row == &kModes.at(static_cast<size_t>(row.mode));
}));

}  // namespace

const ContentModeInfo& InfoOf(ContentMode mode) {
    // `at` throws for a value outside the enumeration, such as one cast from a wrong number,
    // instead of reading past the table.
    return kModes.at(static_cast<size_t>(mode));
}

}  // namespace redoubt
