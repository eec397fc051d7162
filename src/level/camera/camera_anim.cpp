/*
 * Runs the level's opening as one task that holds the camera controller's pause key, waits for the
 * story, shrinks the view step by step and then tweens it back. Init and deactivation share the
 * same cancelling code, so a restart does not leave two runs changing the size.
 */
#include "level/camera/camera_anim.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "level/camera/camera_controller.h"
#include "modes/story/story_sequence_manager.h"

namespace redoubt {
namespace {

constexpr float kDipStart = 1;
constexpr float kDipEnd = 2;
constexpr float kDipPerFrame = 0.005f;
constexpr float kLowestSize = 2;
constexpr float kReturnSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(CameraAnim);

void CameraAnim::Describe(Fields& fields) {
    FIELDS(_camera, _clouds);
}

void CameraAnim::Init() {
    OnDeactivated();
    _playing = Play(_camera->Size());
}

void CameraAnim::OnDeactivated() {
    _playing.Cancel();
    _return.Cancel();
    ShowClouds(false);
}

Task CameraAnim::Play(float myOrthoSize) {
    CameraController::SetPause(PauseKeys::kCloud, true);
    for (float timer = 0; timer <= kDipEnd;) {
        co_await NextFrame();
        // The timer stands still while the story plays, so the clouds and the dip get their full
        // time afterwards.
        if (StorySequenceManager::IsPlaying) continue;
        ShowClouds(true);
        timer += Time::Delta();
        if (timer >= kDipStart && _camera->Size() > kLowestSize) _camera->SetSize(_camera->Size() - kDipPerFrame);
    }
    // Starts from the size the dip really reached, which may lie above the lowest.
    _return = Tween::Value(this, _camera->Size(), myOrthoSize, kReturnSeconds, [this](float size) {
                  _camera->SetSize(size);
              }).With(Ease::InOutQuad);
    co_await _return;
    ShowClouds(false);
    CameraController::SetPause(PauseKeys::kCloud, false);
}

void CameraAnim::ShowClouds(bool shown) {
    for (const Ref<Object>& cloud : _clouds) cloud->SetActive(shown);
}

}  // namespace redoubt
