#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class AdvRewardButton;
class Animator;
class Image;

/// The balloon that offers a prize for an advertisement. It floats in, swings while its time runs out, and floats away.
class BallonAdReward : public Component {
public:
    void init();
    /// Back to the pool.
    void Disable();

    void Describe(Fields& fields) override;

private:
    static constexpr float timeBeforeDisapear = 6;

    Task Fly();
    /// Counts `timer` down, but not while the match waits.
    static void RunDown(float& timer);
    void OnAdFinished(bool isWatched);

    Ref<AdvRewardButton> button;
    Ref<Animator> anim;
    Ref<Image> bar;
    float timerMiddle = 0;
};

}  // namespace redoubt
