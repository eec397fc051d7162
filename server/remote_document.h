#pragma once

#include "base/date_time.h"
#include "base/json.h"

namespace redoubt::server {

/// The remote configuration as it is served at that moment: the file of the setting `remote_config`, read anew. The
/// game and the leaderboards both learn of events only from here, so whatever depends on the date belongs here too.
Json RemoteDocument(DateTime now);

/// Its window has closed, or the document no longer lists it.
bool IsEventOver(const Json& document, int eventId, DateTime now);

}  // namespace redoubt::server
