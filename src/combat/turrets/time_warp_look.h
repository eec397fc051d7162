#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"

namespace redoubt {

class Particles;
class Sprite;

/// The lamps on one stage of a time warp's rotor, and the colour in which each pulses.
struct HeaderManager {
    std::vector<Ref<Sprite>> allHeaders;
    std::vector<Color> wrapingColors;

    void Describe(Fields& fields);
};

/// What a time warp looks like: its rotor idles round, and swings wildly inside a rippling field while it holds
/// enemies.
class TimeWarpLook : public Component {
public:
    /// Takes a stage's lamps and colour, and goes back to idling.
    void SetStage(HeaderManager headers, Color color);
    /// Fits the field to the warp's reach.
    void Refresh(float radius);
    /// It shows from the next frame on, so that a tick starts no animation.
    void SetHolding(bool isHolding) { _isHolding = isHolding; }

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void FrameUpdate() override;
    void OnDeactivated() override { StopMoving(); }

private:
    void PlayAnimationEffect();
    void KillAnimationEffect();
    void StopMoving();

    Ref<Object> myHead;
    /// The field while it holds enemies, and the one that always shows.
    Ref<Particles> myParticleSystem;
    Ref<Particles> myNoEnemyParticleSystem;
    /// Their sizes for a reach of one cell.
    float baseStartSizeMain = 3.5f;
    float baseStartSizeNoEnemy = 0.8f;
    /// The rotor keeps its size, and the lamps stay still.
    bool dontSetTimeWrapingComplexity = false;

    HeaderManager myHeaders;
    bool _isHolding = false;
    bool _showsHolding = false;
};

}  // namespace redoubt
