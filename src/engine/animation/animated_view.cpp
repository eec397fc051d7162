/*
 * Creates a figure's animator inactive and switches it on and off together with the view; showing
 * another figure first destroys the object of the old one.
 */
#include "engine/animation/animated_view.h"

namespace redoubt {

REGISTER_COMPONENT(AnimatedView);

void AnimatedView::OnCreated() {
    // Skipped if Show has already run, so a figure shown before creation stays.
    if (!_shown) Show(_figure);
}

void AnimatedView::OnActivated() {
    if (_shown) _shown->SetActive(true);
}

void AnimatedView::OnDeactivated() {
    if (_shown) _shown->SetActive(false);
}

void AnimatedView::Show(AnimatedFigure figure) {
    if (_shown) _shown->Host().Destroy();
    _figure = figure;
    _shown = figure ? figure.CreateInactive(Host()) : nullptr;
    if (_shown) _shown->SetActive(IsRunning());
}

void AnimatedView::Play(std::string_view clip) {
    if (_shown) _shown->Trigger(clip);
}

}  // namespace redoubt
