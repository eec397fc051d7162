/*
 * Pages through a set of slides, with Switch as the one place where the shown slide changes. Init
 * must supply the slides before Show, which starts again from the first; closing merely hides the
 * popup.
 */
#include "modes/train/screens/train_info_popup.h"

#include "app/screens/animation_keys.h"
#include "app/widgets/pop_up_page_icons.h"
#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(TrainInfoPopup);

void TrainInfoPopup::Describe(Fields& fields) {
    FIELDS(_icons, _pic, _text, _nextButton, _previousButton, _closeButton);
}

void TrainInfoPopup::OnCreated() {
    _nextButton->Clicked.Connect(this, [this] { Switch(_currentSlide + 1); });
    _previousButton->Clicked.Connect(this, [this] { Switch(_currentSlide - 1); });
    _closeButton->Clicked.Connect(this, [this] { SetActive(false); });
}

void TrainInfoPopup::Init(TrainInfoPopupData popupData) {
    _popupData = std::move(popupData);
    SetActive(false);
}

void TrainInfoPopup::Show() {
    SetActive(true);
    Get<Animator>()->Trigger(AnimationKeys::Open);
    _icons->Init(SizeOf(_popupData.Slides));
    // Needs at least one slide, since at() throws on an empty list.
    Switch(0);
}

void TrainInfoPopup::Switch(int slide) {
    _currentSlide = slide;
    _icons->Switch(slide);
    _pic->SetPicture(_popupData.Slides.at(slide).Pic);
    _text->SetKey(_popupData.Slides.at(slide).Text);

    const bool isLast = slide == SizeOf(_popupData.Slides) - 1;
    // Must come before the close button is updated below, so that the button appears as soon as
    // the last slide is reached. A lone slide is also the last, so it can be closed at once.
    if (isLast) GameStateManager::SeenTrainModeTutorial();
    // These two limits keep the index in range: of three slides, the first has no way back and the
    // last, at 2, no way on.
    _previousButton->SetInteractable(slide > 0);
    _nextButton->SetInteractable(!isLast);
    _closeButton->SetActive(GameStateManager::HasSeenTrainModeTutorial());
}

}  // namespace redoubt
