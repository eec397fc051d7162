#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class LevelLayoutSetup;

/// Builds the board of the current level when its scene starts, and then fires `ON_GAME_SCENE_SETUP`.
class GameSceneSetup : public Component {
public:
    void OnStart() override { Init(); }

private:
    void Init();

    Ref<LevelLayoutSetup> _setup;
};

}  // namespace redoubt
