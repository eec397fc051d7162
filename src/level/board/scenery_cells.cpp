/*
 * Registers the scenery cells and adds each one's type to the fields of the base cell. Only the
 * home cell does more: on activation it listens for lost health, so that its emoji plays at each
 * loss.
 */
#include "level/board/scenery_cells.h"

#include "level/emoji/emoji_effect_player.h"
#include "level/emoji/emoji_particle_controller.h"
#include "level/match/level_manager.h"

namespace redoubt {

REGISTER_COMPONENT(HomeCell);
REGISTER_COMPONENT(BackgroundCell);
REGISTER_COMPONENT(BridgeCell);
REGISTER_COMPONENT(TunnelCell);
REGISTER_COMPONENT(MiscCell);

void HomeCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(BaseType, _mood);
}

void HomeCell::OnActivated() {
    ListedCell::OnActivated();
    // The mood is optional. Without it, without a level manager or outside the emoji event,
    // nothing is connected.
    if (!_mood || !LevelManager::Instance || !EmojiParticleController::IsEmojiEvent()) return;
    LevelManager::Instance->OnHealthLoose.Connect(Activation(),
                                                  [this](int) { _mood->PlayEmoji(EmojiStates::ReachToBase); });
}

void BackgroundCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(BackgroundType);
}

void BridgeCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(BridgeType);
}

void TunnelCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(TunnelType);
}

void MiscCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(MiscType);
}

}  // namespace redoubt
