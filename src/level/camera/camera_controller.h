#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class Camera;
class CameraAnim;
struct CameraBounds;

/// Why the camera is held still.
namespace PauseKeys {
constexpr const char* kCloud = "Cloud";
constexpr const char* kPauseMenu = "pause-menu";
constexpr const char* kVictoryBanner = "victory-banner";
constexpr const char* kGameOverBanner = "game-over-banner";
constexpr const char* kSaveWave = "save-wave";
constexpr const char* kFreeSaveWave = "free-save-wave";
constexpr const char* kLoadSaveWave = "load-save-wave";
}  // namespace PauseKeys

/// Lets the player pan and zoom over the board, within the level's bounds. It comes from the pool "CameraManager".
class CameraController : public Component {
public:
    static constexpr float kClosestSize = 2.8f;

    /// Only while a board is shown.
    static inline Ref<CameraController> Instance;

    float MinX = -30;
    float MaxX = 30;
    float MinY = -30;
    float MaxY = 30;
    float MinSize = kClosestSize;

    /// The press has become a drag, so its release is no tap.
    static bool IsMoving() { return _isMoving; }
    /// No pan or zoom while any key is set. Keys end with the level.
    static void SetPause(const std::string& key, bool value);
    static bool IsPause() { return !_pauseKeys.empty(); }

    /// Sets how far the camera may go, and shows `initBounds`.
    void SetLimitation(const CameraBounds& bounds, const CameraBounds& initBounds);
    /// How much larger the cells of the opening view are in this window than in a 16:9 one: 1 where that view is
    /// wider than any window, as every shipped level's is, so that the board keeps its height.
    float OpeningCellsAgainstWide() const;
    Vec2 LimitCameraPos(Vec2 position) const;
    /// Plays the opening zoom.
    void Init();
    /// Glides to what is under that point of the screen.
    void MoveTo(Vec2 screenPoint, float seconds);

    Camera& GetCamera() const;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void FrameUpdate() override;

private:
    void FitToScreen();
    /// The largest size at which the camera sees nothing outside an area.
    float SizeWithin(Vec2 area) const { return SizeWithin(area, _aspectRate); }
    static float SizeWithin(Vec2 area, float aspect);
    void DetectDrag();
    void Pan();
    void Zoom();
    void SetSize(float size);
    Task Glide(Vec2 to, float seconds);

    static inline bool _isMoving = false;
    static inline std::set<std::string> _pauseKeys;

    Ref<Camera> _camera;
    Ref<CameraAnim> _cameraAnim;
    float _maxSize = 30;
    float _aspectRate = 1;
    Vec2 _openingView{};
    Vec2 _lastPos{};
    /// Between the fingers of a pinch, in cells.
    std::optional<float> _lastDistance;
};

}  // namespace redoubt
