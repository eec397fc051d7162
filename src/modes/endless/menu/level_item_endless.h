#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// The card of an endless level: locked, or with the best wave on its way to the three milestones.
class LevelItemEndless : public Component {
public:
    /// The card shrinks with its distance from the middle of `scroller`.
    void Init(int index, Ref<Object> scroller);

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    /// It follows the language from then on.
    void ShowTitle();

    /// Of an open level; -1 while it is locked.
    int _index = -1;
    Ref<Image> image;
    Ref<Label> title;
    Ref<Object> Lock;
    Ref<Object> rewardSection;
    std::vector<Ref<Object>> waveIndicatorOn;
    Ref<Image> fill;
    Ref<Label> _best;
    Ref<Button> rewardButton;
    Ref<Button> button;
    Ref<Object> rootTransform;
    Ref<Object> _scroller;
};

}  // namespace redoubt
