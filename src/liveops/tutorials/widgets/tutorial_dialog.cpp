/*
 * Plays a dialog on the left or right content, chosen by the anchor of the stored data. Setup
 * compares the new data with the stored to pick the full entrance or the bubble's alone, and Exit
 * picks by what its caller says of the next dialog.
 */
#include "liveops/tutorials/widgets/tutorial_dialog.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(TutorialDialogContent);
REGISTER_COMPONENT(TutorialDialog);

void TutorialDialogContent::Describe(Fields& fields) {
    FIELDS(Text, CharacterGraphic);
}

void TutorialDialogContent::Enter(const TutorialDialogData& data, bool isNew) {
    SetActive(true);
    Text->SetKey(data.Text);
    CharacterGraphic->SetPicture(data.Sprite);
    Get<Animator>()->Trigger(isNew ? "enter" : "bubble-enter");
}

void TutorialDialogContent::Exit(bool isNew) {
    Get<Animator>()->Trigger(isNew ? "exit" : "bubble-exit");
}

void TutorialDialog::Describe(Fields& fields) {
    FIELDS(leftContent, rightContent);
}

TutorialDialogContent& TutorialDialog::Content() const {
    return Data.Anchor == TutorialDialogAnchor::Left ? *leftContent : *rightContent;
}

void TutorialDialog::Setup(const TutorialDialogData& data) {
    // The exchange stores the new data and compares the old; it must come before Content(), which
    // reads the stored anchor.
    const bool isNew = !data.IsEqualTo(std::exchange(Data, data));
    leftContent->SetActive(false);
    rightContent->SetActive(false);
    SetActive(true);
    Content().Enter(data, isNew);
}

void TutorialDialog::Exit(bool isNextDialogNew) {
    if (Data.Has) Content().Exit(isNextDialogNew);
    // Once the speaker leaves, a further Exit triggers nothing; otherwise the data is kept for the
    // next Setup to compare.
    if (isNextDialogNew) Data.Has = false;
}

}  // namespace redoubt
