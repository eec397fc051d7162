/*
 * Picks the source's piece from the level's background cells, then starts it.
 */
#include "level/themes/match_music.h"

#include "engine/audio/sound_source.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"

namespace redoubt {

REGISTER_COMPONENT(MatchMusic);

void MatchMusic::Describe(Fields& fields) {
    FIELDS(_byGround);
}

void MatchMusic::OnStart() {
    const Ref<SoundSource> source = Get<SoundSource>();
    // Each listed ground replaces the piece set before it, so the last one decides.
    for (const auto& ground : LevelManager::Instance->Config->Layout.BackgroundCells.Cells) {
        if (const Sound* piece = ground ? _byGround.Find(ground->BackgroundType) : nullptr) source->SetSound(*piece);
    }
    source->Play();
}

}  // namespace redoubt
