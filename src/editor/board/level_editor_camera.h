#pragma once

#include <set>
#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class Camera;
struct GridData;

/// The editor's view of the board: a drag pans it and the wheel zooms it, within the grid.
class LevelEditorCamera : public Component {
public:
    static inline Ref<LevelEditorCamera> Instance;

    void Init(const GridData& grid);

    /// It holds still until every caller has resumed it.
    void Pause(const std::string& callerKey) { _pausedBy.insert(callerKey); }
    void Resume(const std::string& callerKey) { _pausedBy.erase(callerKey); }
    bool IsPaused() const { return !_pausedBy.empty(); }
    /// The press has wandered too far to be a click.
    bool IsMoving() const { return _isMoving; }

    /// Glides to a position of the board.
    void MoveTo(Vec2 position, float seconds);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void FrameUpdate() override;

private:
    void Pan();
    void Zoom(float change);
    Vec2 Limited(Vec2 position) const;

    Ref<Camera> _camera;
    float MinSize = 2.8f;
    Rect _area{Vec2(-30), Vec2(30)};
    float _panSpeed = 1;
    float _zoomSpeed = 1;
    std::set<std::string> _pausedBy;
    /// On the screen: where the press began, or where the pan has got to.
    Vec2 _lastPos{};
    bool _isMoving = false;
    /// The press began on the interface.
    bool _isOverUI = false;
};

}  // namespace redoubt
