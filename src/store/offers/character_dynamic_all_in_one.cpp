/*
 * Shows a tappable animated mascot and ties its tap to the action the caller passes in. Init hides
 * the figure at the start and shows it once the offer's skin has an event name and the figure has
 * loaded. The tap is connected before both checks, so it works even where no figure appears.
 */
#include "store/offers/character_dynamic_all_in_one.h"

#include "app/resources/asset_loader.h"
#include "base/log.h"
#include "engine/animation/animated_view.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "liveops/skins/utils_event.h"
#include "store/offers/all_in_one_offer_manager.h"

namespace redoubt {

REGISTER_COMPONENT(CharacterDynamicAllInOne);

void CharacterDynamicAllInOne::Describe(Fields& fields) {
    FIELDS(clickBtn, graphic, idAnimation, rectTransform);
}

void CharacterDynamicAllInOne::Init(std::function<void()> action) {
    // Init may run again on one component; without this, a tap could run the earlier action beside
    // the new one.
    clickBtn->Clicked.Disconnect(this);
    clickBtn->Clicked.Connect(this, [action = std::move(action)] { action(); });
    graphic->SetEnabled(false);
    if (UtilsEvent::NameOfEvent(AllInOneOfferManager::Skin()).empty()) return;
    const AnimatedFigure figure = AssetLoader::LoadSkeletalAnimationData(idAnimation);
    if (!figure) return Log::Info("The mascot's figure \"{}\" did not load", idAnimation);
    graphic->Show(figure);
    graphic->SetEnabled(true);
    graphic->Play("animation");
    // Shown again a moment later, once the dialog's entrance has laid it out.
    AfterRealSeconds(this, 1, [this] { graphic->SetEnabled(true); });
}

}  // namespace redoubt
