#pragma once

#include "app/screens/ui_screen.h"
#include "engine/assets/asset.h"

namespace redoubt {

class Animator;
class Button;
class Image;
class Label;
struct StoryPlotPointSO;

/// Shows one plot point: a character at the edge of the screen, and a bubble whose lines the player taps through.
class StorySequenceLevelScreen : public UIScreen {
public:
    void Setup(Asset<StoryPlotPointSO> point);
    /// On to the next line, or out after the last.
    void Skip();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void HandleAnchor();
    void HandleBubble();
    void SetText();
    void OnEndAnim();

    /// Its first child takes the character, who is drawn for the right side.
    Ref<Object> templatePlaceHolder;
    Ref<Label> textBox;
    Ref<Image> bubble;
    Ref<Object> rightNeedle;
    Ref<Object> leftNeedle;
    Ref<Button> button;
    Ref<Animator> animator;
    /// The bubble's distances from the screen's left and bottom edges, and from its right one, without a character.
    Vec2 bubbleOffsetMin{};
    Vec2 bubbleOffsetMax{};

    Asset<StoryPlotPointSO> plotPoint;
    size_t counter = 0;
    Ref<Object> createdCharacter;
};

}  // namespace redoubt
