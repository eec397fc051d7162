#pragma once

#include <deque>

#include "app/utilities/result.h"
#include "base/ref.h"
#include "modes/registry/game_mode_data.h"

namespace redoubt {

/// Whether the player has come far enough. A failure says what is missing, in their language.
Result CheckCondition(const UnlockCondition& condition);

/// Decides whether one mode can be played: it must be switched on remotely, and all its conditions must hold.
class GameModeController : public Tracked {
public:
    explicit GameModeController(Asset<GameModeData> data) : Data(data) {}

    Result CheckAndUnlock();

    const Asset<GameModeData> Data;
    /// As of the last check.
    bool IsUnlocked = false;
    bool IsRemoteActive = false;

private:
    bool CheckEnableByRemote() const;
};

/// The controllers of all active modes. The main menu owns it.
class GameModeManager : public Tracked {
public:
    static inline Ref<GameModeManager> Instance;

    GameModeManager();

    void CheckAndUnlock();
    /// Empty for a mode that is not active.
    Ref<GameModeController> GetController(Asset<GameModeData> data);

private:
    std::deque<GameModeController> _controllers;
};

}  // namespace redoubt
