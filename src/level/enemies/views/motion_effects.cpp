/*
 * Matches the animator, trails and dust of a vehicle to the state of the match. Animator speed and
 * dust angle are read afresh on each frame, while the length of a trail is set on activation and
 * again when the playback speed changes.
 */
#include "level/enemies/views/motion_effects.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/render/trail.h"
#include "level/clock/tickmanager.h"
#include "level/waves/wave_spawner.h"

namespace redoubt {
namespace {

constexpr float kPausedTrailSeconds = 10000;

}  // namespace

REGISTER_COMPONENT(SpeedAnimationController);
REGISTER_COMPONENT(TireTrialRender);
REGISTER_COMPONENT(TireParticleHandler);

void SpeedAnimationController::Describe(Fields& fields) {
    FIELDS(_anim);
}

float SpeedAnimationController::SpeedAt(float pace) {
    return WaveSpawner::IsHalted() ? 0 : static_cast<float>(Tickmanager::PlaybackSpeed()) * pace;
}

void SpeedAnimationController::FrameUpdate() {
    _anim->SetSpeed(SpeedAt(_pace));
}

void TireTrialRender::Describe(Fields& fields) {
    FIELDS(tireTrail, _time);
}

void TireTrialRender::OnActivated() {
    // The signal reports later changes alone, so the present speed has to be applied by hand
    // first.
    Follow(Tickmanager::PlaybackSpeed());
    Tickmanager::OnPlaybackSpeedChanged().Connect(Activation(), [this](int speed) { Follow(speed); });
}

void TireTrialRender::Follow(int speed) {
    for (const Ref<Trail>& trail : tireTrail) {
        // With the default 1.5 seconds, speed 2 gives 0.75. Speed 0 takes the long constant, which
        // also avoids a division by zero.
        trail->SetTime(speed > 0 ? _time / static_cast<float>(speed) : kPausedTrailSeconds);
    }
}

void TireParticleHandler::Describe(Fields& fields) {
    FIELDS(particle);
}

void TireParticleHandler::FrameUpdate() {
    particle->Style().angle = Host().Rotation();
}

}  // namespace redoubt
