/*
 * Presents one plot point: Setup places the character and the bubble and shows the first line,
 * each press of the button shows the next, and a press after the last starts the exit animation.
 * The end of that animation raises StorySequenceManager::Skip, which the manager's playing loop
 * waits for. The presses work on plotPoint and counter, so Setup must come before any of them.
 */
#include "modes/story/story_sequence_level_screen.h"

#include "app/screens/ui_canvas_manager.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "modes/story/story_level_config_so.h"
#include "modes/story/story_sequence_manager.h"

namespace redoubt {

REGISTER_COMPONENT(StorySequenceLevelScreen);

namespace {
constexpr float kCharacterRoom = 400;
constexpr float kFontSize = 30;
constexpr float kTabletFontScale = 0.85f;
constexpr float kTabletInset = 110;
constexpr float kTabletWidening = 30;
}  // namespace

void StorySequenceLevelScreen::Describe(Fields& fields) {
    FIELDS(templatePlaceHolder, textBox, bubble, rightNeedle, leftNeedle, button, animator, bubbleOffsetMin,
           bubbleOffsetMax);
}

void StorySequenceLevelScreen::OnCreated() {
    button->Clicked.Connect(this, &StorySequenceLevelScreen::Skip);
    animator->OnEvent("OnEndAnim").Connect(this, &StorySequenceLevelScreen::OnEndAnim);
}

void StorySequenceLevelScreen::Setup(Asset<StoryPlotPointSO> point) {
    plotPoint = point;
    counter = 0;
    // The press that ended the previous plot point switched the button off, so a reused screen
    // needs it on again.
    button->SetInteractable(true);
    if (createdCharacter) createdCharacter->Destroy();
    if (point->Character) createdCharacter = point->Character.Create(&templatePlaceHolder->Child(0));
    HandleAnchor();
    HandleBubble();
    // The counter is 0, so this shows the first line. A point without lines goes straight to its
    // exit.
    Skip();
}

void StorySequenceLevelScreen::HandleAnchor() {
    const bool isLeft = plotPoint->isLeft, isTablet = UICanvasManager::IsTablet();
    const float side = isLeft ? -1 : 1;
    Box::Of(*templatePlaceHolder).SetAnchor(Anchor::At({isLeft ? 0 : 1, 0}));
    templatePlaceHolder->SetLocalScale({side, 1});
    // Moves the figure towards the middle on a tablet: by +110 from the left edge, by -110 from
    // the right.
    templatePlaceHolder->SetLocalPosition({isTablet ? -side * kTabletInset : 0, 0});

    const float widening = isTablet ? kTabletWidening : 0;
    Insets margins;
    // The side with the character keeps room for it: 400, or 400 - 30 = 370 on a tablet.
    margins.left = (isLeft ? kCharacterRoom : bubbleOffsetMin.x) - widening;
    margins.right = (isLeft ? bubbleOffsetMax.x : kCharacterRoom) - widening;
    margins.bottom = bubbleOffsetMin.y;
    Box::Of(bubble->Host()).SetMargins(margins);
}

void StorySequenceLevelScreen::HandleBubble() {
    const DialogNeedle needle = plotPoint->DialogNeedle;
    const bool hasTail = needle == DialogNeedle::Me || needle == DialogNeedle::Other;
    // Left is right for Me with the character on the left, and for Other with the character on the
    // right.
    const bool pointsLeft = (needle == DialogNeedle::Me) == plotPoint->isLeft;
    leftNeedle->SetActive(hasTail && pointsLeft);
    rightNeedle->SetActive(hasTail && !pointsLeft);
    bubble->SetEnabled(needle != DialogNeedle::None);
    textBox->SetColor(needle != DialogNeedle::None ? Colors::kInk : Color{});
}

void StorySequenceLevelScreen::Skip() {
    if (counter < plotPoint->dialogs.size()) return SetText();
    button->SetInteractable(false);
    animator->Trigger("Exit");
}

void StorySequenceLevelScreen::SetText() {
    textBox->size = kFontSize * (UICanvasManager::IsTablet() ? kTabletFontScale : 1);
    // The increment makes the next Skip find the following line, or the end.
    StorySequenceManager::Write(textBox, plotPoint->dialogs.at(counter++).key);
}

void StorySequenceLevelScreen::OnEndAnim() {
    StorySequenceManager::Skip = true;
    Close();
}

}  // namespace redoubt
