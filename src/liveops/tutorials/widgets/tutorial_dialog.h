#pragma once

#include "engine/scene/component.h"
#include "liveops/tutorials/tutorial_step.h"

namespace redoubt {

class Image;
class Label;

/// A speaker and their bubble, on one side of the screen.
class TutorialDialogContent : public Component {
public:
    /// Unless the speaker is new, only the bubble moves.
    void Enter(const TutorialDialogData& data, bool isNew);
    void Exit(bool isNew);

    void Describe(Fields& fields) override;

private:
    Ref<Label> Text;
    Ref<Image> CharacterGraphic;
};

/// What a tutorial says.
class TutorialDialog : public Component {
public:
    void Setup(const TutorialDialogData& data);
    void Exit(bool isNextDialogNew);

    void Describe(Fields& fields) override;

private:
    TutorialDialogContent& Content() const;

    Ref<TutorialDialogContent> leftContent;
    Ref<TutorialDialogContent> rightContent;
    /// Of the speaker who is on stage, if one is.
    TutorialDialogData Data;
};

}  // namespace redoubt
