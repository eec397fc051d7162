#pragma once

#include "app/boot/base_initializer.h"

namespace redoubt {

/// Loads the player's record at boot.
class GameStateInitializer : public Manager<GameStateInitializer> {
    void Initialize() override;
};

/// Writes the record at the end of each frame that asked for it, and when the game closes. While the record cannot be
/// written, as on a full disk or a folder the game may not write to, the player is told so, and told again now and
/// then, and once more when their progress is safe again.
class GameStateSaver : public Component {
public:
    /// After a write has failed.
    static constexpr double kRetrySeconds = 2;
    /// Between reminders that progress is still not being saved.
    static constexpr double kReminderSeconds = 60;

    void OnCreated() override;

private:
    void WriteIfAsked();

    double _nextTry = 0;
    bool _isFailing = false;
    double _nextReminder = 0;
};

}  // namespace redoubt
