/*
 * Turns the record into JSON text and back, giving parsed records their star lists and the current
 * format before handing them out.
 */
#include "state/save/record_text.h"

#include "state/json/json_converter.h"
#include "state/record/game_state.h"
#include "state/save/migration.h"

namespace redoubt {

std::string RecordText(const GameState& state) {
    return JsonConverter::SerializeObject(state);
}

std::shared_ptr<GameState> ParseRecord(std::string_view text) {
    auto state = JsonConverter::DeserializeObject<std::shared_ptr<GameState>>(text);
    if (!state) throw DataError("expected a record, found null");
    // A list saved as null exists from here on, so it is written as [] even while empty.
    for (Season& season : state->Seasons) season.LevelStars.Create();
    SyncVersions(*state);
    return state;
}

}  // namespace redoubt
