#pragma once

#include "app/boot/scene_singleton.h"

namespace redoubt {

class GameModeButton;

/// Announces a mode that has just been unlocked, as soon as nothing else has the player's attention.
class NewGameModeController : public SceneSingleton<NewGameModeController> {
public:
    /// In place of any that is still waiting.
    void ShowNewGameMode(Ref<GameModeButton> tab);

    void Describe(Fields& fields) override;

private:
    Task Announce();
    bool IsMenuQuiet() const;

    Ref<GameModeButton> gameModeSlot;
    /// Holds the tabs. It is at full size only while they can be seen.
    Ref<Object> panelHolder;
    Task _pending;
};

}  // namespace redoubt
