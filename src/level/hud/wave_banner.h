#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace redoubt {

class Label;
class Particles;

/// Announces a wave: the word and the number fly in from the sides, clash, and fade.
class WaveBanner : public Component {
public:
    static inline Ref<WaveBanner> Instance;

    /// With the wave's index, from 0.
    void Show(int number);

    void Describe(Fields& fields) override;
    void OnCreated() override { Instance = this; }
    void OnStart() override { ResetCaptions(); }
    void OnActivated() override;

private:
    /// The word on the side where a reader of the language begins, the number on the other.
    void ShowCaptions();
    /// A banner on screen changes its words and, for the other reading direction, its place.
    void FollowLanguage();
    static float ShiftForLanguage();
    void ResetCaptions();
    void PlayAnimation();
    /// `side` is -1 for the left caption and 1 for the right.
    Task Fly(Ref<Label> caption, float side, float restX);

    Ref<Label> leftCaption;
    Ref<Label> rightCaptionNumber;
    Ref<Particles> _clash;
    Color _advancedColor;
    Color _defaultColorNoAlpha;
    float RTLAnimationPosAdjuster = 0;
    /// From 1; 0 before the first wave.
    int _number = 0;
};

}  // namespace redoubt
