#pragma once

#include <string>

#include "app/boot/base_initializer.h"
#include "app/game/content_mode.h"
#include "engine/assets/template.h"

namespace redoubt {

/// Which purse earned money goes to: `EarnMoney(500, "Shop", {.isPurchased = true})`. A mode's flag wins over
/// `isPurchased`, and an earlier one over a later.
struct MoneySource {
    bool isPurchased = false;
    bool isEvent = false;
    bool isEndless = false;
    bool isConveyormode = false;
};

/// Says what is being played, and keeps the wallet. The choice of content is not saved: a run starts in the campaign.
class GameManager : public Manager<GameManager> {
public:
    // What is being played.

    static inline redoubt::MainMode MainMode = redoubt::MainMode::None;
    /// Counts from 0 within its season, event or mode.
    static inline int CurrentLevel = 0;

    /// A campaign season's index, or one of `SeasonNumbers`.
    static int CurrentSeason() { return _currentSeason; }
    /// A change fires `ON_GAME_MODE_CHANGE`.
    static void SetCurrentSeason(int seasonNumber);
    static ContentMode CurrentContentMode() { return ContentModeOf(_currentSeason); }
    static const ContentModeInfo& CurrentModeInfo() { return InfoOf(CurrentContentMode()); }
    /// `Event` or `ConveyorBelt`: the modes whose levels belong to a live event.
    static bool IsInLiveEvent() { return CurrentModeInfo().liveEvent; }

    /// The selected event's place in the player's event list; -1 outside a live event.
    static int CurrentEventIndex() { return IsInLiveEvent() ? _currentEventIndex : -1; }
    static void SetCurrentEventIndex(int index) { _currentEventIndex = index; }

    /// What the names of the mode's own texts and pictures end and begin with.
    static std::string SuffixContentMode();
    static std::string PrefixContentMode();

    /// The current season and the number of seasons reached, allowing for seasons that were reordered remotely.
    static int GetCurrentSeasonNumber();
    static int GetCurrentSeasonIndex();

    // The wallet. Each change is saved, reported to analytics under `itemType` and announced on the event bus. Only
    // `SpendTicket` looks at the balance first.

    static int GetMoney(bool forceEvent = false);
    static void EarnMoney(int value, const std::string& itemType, MoneySource source = {});
    static void SpendMoney(int value, const std::string& itemType);

    static int GetToken();
    static void EarnToken(int value, const std::string& itemType, bool isPurchased = false);
    static void SpendToken(int value, const std::string& itemType);

    static int GetTicket();
    static void EarnTrainTicket(int value);
    static void SpendTicket(int value);

    /// Hands the saved volumes to the mixer.
    static void SetVolume();

    /// After a scene has loaded and before its core is made: whether it takes the core. One that does not (the menu,
    /// the editor, a duel, the terms) brings all that it needs itself.
    static Signal<bool>& OnSceneStarted();

    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void OnSceneLoaded(const std::string& sceneName);

    static inline int _currentSeason = 0;
    static inline int _currentEventIndex = 0;

    /// Placed in every scene that a match is played in.
    Template<> Core;
};

}  // namespace redoubt
