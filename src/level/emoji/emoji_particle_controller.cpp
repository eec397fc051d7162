/*
 * Puts a mood's picture on an emitter that the component already has, and decides whether moods
 * are shown at all. `SetEmoji` only prepares the emitter; `PlayEmoji` prepares it and sets it
 * going.
 */
#include "level/emoji/emoji_particle_controller.h"

#include "app/game/game_manager.h"
#include "engine/render/particles.h"
#include "level/emoji/emoji_effect_player.h"
#include "liveops/events/live_ops_data_manager.h"

namespace redoubt {

REGISTER_COMPONENT(EmojiParticleController);

void EmojiParticleController::Describe(Fields& fields) {
    FIELDS(emojiMap, ps);
}

bool EmojiParticleController::IsEmojiEvent() {
    // The order matters: the event's data is read only once an event is known to be available.
    return GameManager::CurrentContentMode() == ContentMode::ConveyorBelt && LiveOpsDataManager::isEventAvailable() &&
           LiveOpsDataManager::GetCurrentData().skin == TimedSalePackSkinType::EmojiDay;
}

void EmojiParticleController::SetEmoji(EmojiStates state) {
    const Picture* picture = emojiMap->GetMap().Find(state);
    if (picture == nullptr) return;
    ps->Style().pictures = {*picture};
    // Emission stops before the clearing, so that the emitter stays empty until it is played.
    ps->Stop();
    ps->Clear();
}

void EmojiParticleController::PlayEmoji(EmojiStates state) {
    SetEmoji(state);
    ps->Play();
}

}  // namespace redoubt
