/*
 * Opens and folds a shelf on taps of its toggle, and lets subclasses lock it or react when it
 * folds. Both ways go through `Show`, which sets the flag, the pictures and the animations
 * together. `Fold` does more than `Show(false)`: it first ends the use of a power and calls
 * `OnFolded`.
 */
#include "combat/extra_powers/folding_bar.h"

#include "combat/extra_powers/extra_power_base.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace redoubt {

namespace {

constexpr float kToggleSeconds = 0.15f;

}  // namespace

void FoldingBar::Describe(Fields& fields) {
    FIELDS(_container, _scrollView, _toggleImg, _scrollViewAnim, _toggle, myToggleRect, _toggleOpenedImg,
           normalSpriteButton, activeSpriteButton);
}

void FoldingBar::OnCreated() {
    _toggle->Clicked.Connect(this, &FoldingBar::OnToggleClicked);
    // The bar starts unfolded, so the toggle takes its open size without a tween.
    myToggleRect->SetLocalScale(OpenedToggleScale());
}

void FoldingBar::OnToggleClicked() {
    // The lock stops only taps. Code that calls `Fold` gets through.
    if (IsLocked()) return;
    if (PowerUpStatusUI::Instance) PowerUpStatusUI::Instance->IsPowerAvailable();
    AudioManager::Play(_toggled ? "NooMoney" : "Pause");
    _toggled ? Fold() : Show(true);
}

void FoldingBar::Fold() {
    // It runs even if the bar is already folded, so a use that is being placed is called off
    // either way.
    ExtraPowerBase::CancelActive();
    OnFolded();
    Show(false);
}

void FoldingBar::Show(bool unfolded) {
    _toggled = unfolded;
    _toggle->Get<Image>()->SetPicture(unfolded ? activeSpriteButton : normalSpriteButton);
    _toggleImg->SetActive(!unfolded);
    _toggleOpenedImg->SetActive(unfolded);
    _scrollViewAnim->SetFlag("IsFolded", !unfolded);
    // A quick second tap could otherwise leave two tweens pulling the scale in opposite
    // directions.
    Tween::CancelAll(myToggleRect);
    // Real time keeps the toggle moving when the game's own time is slowed or stopped.
    Tween::Scale(myToggleRect, unfolded ? OpenedToggleScale() : 1, kToggleSeconds).With(Ease::InOutQuad).InRealTime();
}

}  // namespace redoubt
