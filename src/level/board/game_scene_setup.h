#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class LevelLayoutSetup;

/// Builds the board of the current level when its scene starts, and then fires `ON_GAME_SCENE_SETUP`.
class GameSceneSetup : public Component {
public:
    /// Chains every chain obstacle to every boss.
    static void Connect();

    void OnStart() override { Init(); }

private:
    void Init();
    static Ref<Object> ConnectByChain(Vec2 anchorCell, Vec2 bossCell);

    Ref<LevelLayoutSetup> _setup;
};

}  // namespace redoubt
