#pragma once

#include "app/boot/base_initializer.h"

namespace redoubt {

/// Loads the player's record at boot.
class GameStateInitializer : public Manager<GameStateInitializer> {
    void Initialize() override;
};

/// Writes the record at the end of each frame that asked for it, and when the game closes.
class GameStateSaver : public Component {
public:
    /// After a write has failed, as on a full disk.
    static constexpr double kRetrySeconds = 2;

    void OnCreated() override;

private:
    void WriteIfAsked();

    double _nextTry = 0;
};

}  // namespace redoubt
