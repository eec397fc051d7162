/*
 * Fills one level card from the configuration and the player's record, and scales it every frame
 * by its distance from the scroller. Init decides between two states: a locked card gets only a
 * picture and a lock title, while an open one also gets its best wave, its milestones and its two
 * buttons, which lead back to EndlessManager.
 */
#include "modes/endless/menu/level_item_endless.h"

#include "app/resources/common_resource_manager.h"
#include "base/numbers.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "modes/endless/endless_data.h"
#include "modes/endless/endless_manager.h"
#include "modes/endless/endless_mode_so.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(LevelItemEndless);

void LevelItemEndless::Describe(Fields& fields) {
    FIELDS(image, title, Lock, rewardSection, waveIndicatorOn, fill, _best, rewardButton, button, rootTransform);
}

void LevelItemEndless::Init(int index, Ref<Object> scroller) {
    _scroller = scroller;
    const EndlessLevel& level = CommonResourceManager::EndlessConfig()->levels.at(index);
    const EndlessData& record = *GameStateManager::State->Endless;
    // The record holds the highest open index: at 1, cards 0 and 1 are open and card 2 is locked.
    const bool isLocked = record.level < index;
    image->SetPicture(level.levelImg);
    Lock->SetActive(isLocked);
    rewardSection->SetActive(!isLocked);
    // Leaving here means that a locked card has no click handlers from this method, and that its
    // index stays at -1.
    if (isLocked) return title->SetKey("ENDLESS_LOCK_TITLE");

    _index = index;
    ShowTitle();
    // The record needs an entry for every open level, and the card an indicator for each
    // milestone; a missing one makes the lookup throw.
    const int best = record.wave.at(index);
    for (int at = 0; at < SizeOf(EndlessLevel::kMilestones); ++at)
        waveIndicatorOn.at(at)->SetActive(best >= EndlessLevel::kMilestones[at]);
    // The bar is measured against the last milestone: a best wave of 90 fills 0.75 of it, and from
    // 120 on it stays full.
    fill->SetFill(Clamp01(static_cast<float>(best) / EndlessLevel::kMilestones[2]));
    _best->SetNumber(best);
    rewardButton->Clicked.Connect(this, [index] { EndlessManager::Instance->OpenRewards(index); });
    button->Clicked.Connect(this, [index] { EndlessManager::Instance->EnterEndlessMode(index); });
}

void LevelItemEndless::ShowTitle() {
    const EndlessLevel& level = CommonResourceManager::EndlessConfig()->levels.at(_index);
    // A card out of sight when the player switches the language is told again too.
    title->SetWording([number = _index + 1, story = level.storyTitle] {
        // A small "Level 2" over the level's own name, worded as the level popup words it.
        return Format("<size=70%>{0} {1}</size>\n{2}", Translations::Get("MENU_POPUP_CAPTION"), number,
                      Translations::Get(story));
    });
}

void LevelItemEndless::FrameUpdate() {
    constexpr float kShrinkDistance = 300;
    // A frame may come before Init has set the scroller, and then there is nothing to measure
    // against.
    if (!_scroller) return;
    const float distance = std::abs(Host().Position().x - _scroller->Position().x);
    // At a distance of 150 the scale is 0.9; from 300 on it stays at 0.8, however far away the
    // card is.
    rootTransform->SetLocalScale(1 - 0.2f * Clamp01(distance / kShrinkDistance));
}

}  // namespace redoubt
