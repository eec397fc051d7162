#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "records/level_layout.h"

namespace redoubt {

class Line;
struct LevelEditorCameraZoneSelectionData;

NAMED_ENUM(LevelEditorCameraZoneHandleType, Up, Down, Right, Left);

/// A rectangle whose sides are dragged: all that a level's camera may show, or what it shows at first.
class LevelEditorCameraZoneSelection : public Component {
public:
    void Init(const LevelEditorCameraZoneSelectionData& data);
    const CameraBounds& GetBounds() const { return _bounds; }
    /// That side follows the pointer until it is released.
    void SetActiveHandle(LevelEditorCameraZoneHandleType handle);

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void FrameUpdate() override;

private:
    void SetValues(const CameraBounds& bounds, const CameraBounds& initBounds);
    void MoveSide(LevelEditorCameraZoneHandleType side, Vec2 pointer);
    void Draw() const;

    Ref<Object> _content;
    Ref<Line> _line;
    /// A dark edge, by which the line shows on any ground.
    Ref<Line> _outline;
    Ref<Object> _caption;
    bool isInitBounds = false;
    float _centerOffset = 0;
    CameraBounds _bounds;
    std::optional<LevelEditorCameraZoneHandleType> _activeHandle;
};

}  // namespace redoubt
