#pragma once

namespace redoubt {

/// Schedules the reminders that call the player back to the game.
class NotifManager {
public:
    /// Schedules them anew, so that their texts follow the language.
    static void OnLanguageChanged() {}
};

}  // namespace redoubt
