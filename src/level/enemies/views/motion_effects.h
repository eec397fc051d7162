#pragma once

#include <vector>

#include "engine/scene/component.h"

// The small parts of an enemy's look that have to keep time with the match.
namespace redoubt {

class Animator;
class Particles;
class Trail;

/// Runs an animator at the match's speed, and holds it while the road is frozen.
class SpeedAnimationController : public Component {
public:
    /// A further factor, for an enemy that is slowed.
    void SetPace(float pace) { _pace = pace; }
    /// How fast an animator of something at that pace runs now.
    static float SpeedAt(float pace);

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    Ref<Animator> _anim;
    float _pace = 1;
};

/// Keeps the marks of tracks equally long at any speed of the match, and lets them lie through a pause.
class TireTrialRender : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    void Follow(int speed);

    std::vector<Ref<Trail>> tireTrail;
    float _time = 1.5f;
};

/// Turns the dust of tyres to the vehicle's heading.
class TireParticleHandler : public Component {
public:
    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    Ref<Particles> particle;
};

}  // namespace redoubt
