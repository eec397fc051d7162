#include "server/remote_document.h"

#include <algorithm>

#include "base/files.h"
#include "platform/settings.h"

namespace redoubt::server {
namespace {

/// A value that is itself JSON may be written bare or in quotes.
Json::Array EventsOf(const Json& document) {
    const Json* events = document.Find("event_data");
    if (events == nullptr || *events == Json("")) return {};
    return (events->IsString() ? Json::Parse(events->AsString()) : *events).AsArray();
}

}  // namespace

Json RemoteDocument(DateTime /*now*/) {
    const std::string file = Settings::Text("remote_config");
    return file.empty() ? Json(Json::Members{}) : Json::Parse(ReadFile(file));
}

bool IsEventOver(const Json& document, int eventId, DateTime now) {
    return std::ranges::none_of(EventsOf(document), [&](const Json& event) {
        if (event.At("eventId") != Json(eventId)) return false;
        const DateTime start = DateTime::FromUnixSeconds(event.At("startTimeEncoded").AsInteger());
        return now <= start.AddSeconds(event.At("durationEncoded").AsNumber());
    });
}

}  // namespace redoubt::server
