#pragma once

#include <optional>

#include "app/screens/ui_screen.h"
#include "base/geometry.h"
#include "engine/ui/anchor.h"

namespace redoubt {

class Box;
class HoleEffect;
class Label;
class TutorialHandV2;

/// A scripted tutorial: it covers the game, and leads the hand from one hot spot to the next. It closes after the last.
class HotSpotScreen : public UIScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    /// The game under it takes taps again while it fades out.
    void OnCloseStarted() override;
    /// The opening stays over the hot spot when the window changes shape or the board moves under it.
    void LateUpdate() override;

protected:
    /// The player has tapped the hot spot of that step, counted from 1.
    virtual void OnHotSpot(int step) = 0;

private:
    struct Step {
        /// A `TutorialObjectID`.
        std::string HotSpot;
        /// A text's key.
        std::string Text;
        /// Of the hand, which hangs below its fingertip unless it is turned.
        float Angle = 0;
        /// Where the bubble's middle hangs in this step, from the middle of the screen, where its place in the
        /// template would cover what the step shows or needs: on a map that keeps to the middle of any shape of
        /// screen, a gap between its level buttons.
        std::optional<Vec2> Middle;
        /// The bubble's height there, for a gap narrower than the template's bubble.
        std::optional<float> Height;

        void Describe(Fields& fields) { FIELDS(HotSpot, Text, Angle, Middle, Height); }
    };

    /// Where the template hangs the bubble.
    struct Place {
        Anchor anchor;
        Insets margins;
        float height = 0;
    };

    Task ShowStep(int index);
    void PlaceBubble(const Step& step);
    void OnHandClicked();

    std::vector<Step> _steps;
    Ref<TutorialHandV2> _hand;
    /// Dark but for the hot spot of the step.
    Ref<HoleEffect> _cover;
    /// What the cover is open over, once the step has shown it.
    Ref<Object> _hotSpot;
    Ref<Box> _bubble;
    Place _bubblePlace;
    Ref<Label> _text;
    int _index = 0;
};

}  // namespace redoubt
