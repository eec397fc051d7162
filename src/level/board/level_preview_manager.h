#pragma once

#include "app/boot/base_initializer.h"
#include "engine/render/picture.h"

namespace redoubt {

class Camera;
class LevelLayoutSetup;
struct CameraBounds;
struct LevelData;

/// Takes the picture of a level that the player sees before starting it.
class LevelPreviewManager : public Manager<LevelPreviewManager> {
public:
    /// Builds the board, photographs it and clears it, along with any other: it is for the menus, not for a match.
    static Picture ShowLevel(const LevelData& level);

    void Describe(Fields& fields) override;

private:
    Picture Render(const CameraBounds& bounds);

    Ref<Camera> _camera;
    /// It goes with the scene in which it was made.
    Ref<LevelLayoutSetup> _setup;
};

}  // namespace redoubt
