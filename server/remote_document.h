#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/json.h"

namespace redoubt::server {

/// Who asks for the document: the id that the game sends, empty when it sends none, and the level that the player's
/// profile last gave, none when this server has never heard of them.
struct Reader {
    std::string player;
    std::optional<int64_t> level;
};

/// The remote configuration as it is served at that moment: the file of the setting `remote_config`, read anew. The
/// game and the leaderboards both learn of events only from here, so whatever depends on the date belongs here too,
/// and so does whatever a player is given for being who they are: the side of each test, what newcomers are spared.
Json RemoteDocument(DateTime now, const Reader& reader = {});

/// Its window has closed, or the document no longer lists it.
bool IsEventOver(const Json& document, int eventId, DateTime now);

}  // namespace redoubt::server
