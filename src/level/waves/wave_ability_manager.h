#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace redoubt {

class Animator;
class Image;
class Label;
class WaveAbility;
class WaveAbilityDataSO;

/// Announces a wave ability for three seconds, with the match held, and then lets it begin.
class WaveAbilityScreen : public Component {
public:
    /// The announcement is over and the ability has begun.
    bool hasEnded = false;

    void Init(const WaveAbilityDataSO& data);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    /// At the end of the "Disappear" clip.
    void Dis();

    Ref<Image> icon;
    Ref<Label> text;
    Ref<Animator> anim;
};

/// Runs the blow that comes with a wave of an endless run, from its announcement to its end.
class WaveAbilityManager : public Component {
public:
    /// Whoever generates a wave sets this before the wave starts.
    static inline std::shared_ptr<WaveAbility> currentAbility;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void FrameUpdate() override;

private:
    void Announce();

    Ref<WaveAbilityScreen> Screen;
    Ref<Object> blocker;
};

}  // namespace redoubt
