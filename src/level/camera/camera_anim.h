#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace redoubt {

class Camera;

/// The opening of a level, once its story is told: clouds part, and the camera dips towards the board and comes back.
/// The player cannot move the camera meanwhile.
class CameraAnim : public Component {
public:
    /// Returns in the end to the size that the camera has now.
    void Init();

    void Describe(Fields& fields) override;
    void OnDeactivated() override;

private:
    Task Play(float myOrthoSize);
    void ShowClouds(bool shown);

    Ref<Camera> _camera;
    std::vector<Ref<Object>> _clouds;
    Task _playing;
    Tween _return;
};

}  // namespace redoubt
