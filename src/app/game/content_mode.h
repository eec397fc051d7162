#pragma once

#include <string_view>

#include "base/named_enum.h"

namespace redoubt {

enum class ScreenIds;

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

/// Whose money a mode shows and spends. Under the second economy every purse but the event's is one balance.
enum class Purse {
    /// The season's money and what the player bought.
    Campaign,
    /// The selected event's.
    Event,
    /// The mode's own record's.
    Own,
};

/// What a content mode is, for the parts of the game that treat the modes alike. The rows are in content_mode.cpp;
/// what belongs to one mode alone (its manager, its record in the save, its season of the scene configuration) is
/// asked of the mode by name where it is used.
struct ContentModeInfo {
    ContentMode mode;
    /// The name of a level in the level data: a pattern of `Format` with the level's number as {0} and, as {1}, what
    /// the remote configuration adds while it swaps the maps. A mode of one level names it outright.
    std::string_view levelName;
    /// Level 1 is played as level 0, its lesson, until the first level's lesson has been seen.
    bool firstLevelLesson;
    /// Appended to a currency's name to name its sprite, so that each purse shows its own icon.
    std::string_view suffix;
    /// Put before the names of the mode's own texts and pictures.
    std::string_view prefix;
    Purse purse;
    /// The levels belong to a live event, which the player entered from its page.
    bool liveEvent;
    /// Turrets and powers come as cards on a belt beside the board: no build menu, no power bars, no balloons, and no
    /// stars kept.
    bool playsCards;
    /// The board and its waves are generated: nothing that a drawn layout routes, such as its carriers, comes.
    bool generatedMaps;
    /// A wave may be saved, and a lost one revived.
    bool savesWaves;
    /// Playing again takes energy from the battery.
    bool costsEnergy;
    /// The level's analytics are kept: its exit and restart, and the power-ups recharged in it.
    bool logsLevel;
    /// Every upgrade of the hangar is open from the start.
    bool hangarAllOpen;
    /// The hangar's badges count what may be bought.
    bool hangarBadges;
    /// Extra powers are cards in a bag of the mode's own, which its hangar sells by kind.
    bool cardBag;
    ScreenIds defeatScreen;
    /// The premium pass's screen stands for the plain one while the pass is off.
    ScreenIds victoryScreen;
};

const ContentModeInfo& InfoOf(ContentMode mode);

}  // namespace redoubt
