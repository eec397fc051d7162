#pragma once

#include "app/screens/ui_screen.h"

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
        /// How far below its place in the template the bubble hangs in this step, where that place would cover what
        /// the step shows or needs.
        float Lower = 0;

        void Describe(Fields& fields) { FIELDS(HotSpot, Text, Angle, Lower); }
    };

    Task ShowStep(int index);
    void OnHandClicked();

    std::vector<Step> _steps;
    Ref<TutorialHandV2> _hand;
    /// Dark but for the hot spot of the step.
    Ref<HoleEffect> _cover;
    Ref<Box> _bubble;
    Ref<Label> _text;
    int _index = 0;
};

}  // namespace redoubt
