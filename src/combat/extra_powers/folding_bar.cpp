#include "combat/extra_powers/folding_bar.h"

#include "combat/extra_powers/extra_power_base.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace redoubt {

void FoldingBar::Describe(Fields& fields) {
    FIELDS(_container, _scrollView, _toggleImg, _scrollViewAnim, _toggle, _toggleOpenedImg, normalSpriteButton,
           activeSpriteButton);
}

void FoldingBar::OnCreated() {
    _toggle->Clicked.Connect(this, &FoldingBar::OnToggleClicked);
}

void FoldingBar::OnToggleClicked() {
    if (IsLocked()) return;
    if (PowerUpStatusUI::Instance) PowerUpStatusUI::Instance->IsPowerAvailable();
    AudioManager::Play(_toggled ? "NooMoney" : "Pause");
    _toggled ? Fold() : Show(true);
}

void FoldingBar::Fold() {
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
}

}  // namespace redoubt
