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

/// Each week's run has an id of its own, so that it starts with a fresh record and an empty leaderboard.
Json PlacedInWeek(Json event, DateTime now) {
    constexpr int kIdsPerWeek = 100;
    const int year = now.IsoWeekYear();
    const int week = now.IsoWeek();
    event.Set("eventId", (year * 100 + week) * kIdsPerWeek + event.At("eventId").AsInteger());
    event.Set("startTimeEncoded",
              DateTime::FromIsoWeek(year, week).UnixSeconds() + event.At("startTimeEncoded").AsInteger());
    return event;
}

void AddWeeklyEvents(Json& document, DateTime now) {
    const Json* weekly = document.Find("weekly_events");
    if (weekly == nullptr) return;
    Json::Array events = EventsOf(document);
    for (const Json& event : weekly->AsArray()) events.push_back(PlacedInWeek(event, now));
    std::erase_if(document.AsObject(), [](const auto& member) { return member.first == "weekly_events"; });
    document.Set("event_data", Json(std::move(events)));
}

/// "MM-DD" as a number that orders the days of a year.
int MonthAndDay(const std::string& monthDay) {
    const auto date = DateTime::Parse("2000-" + monthDay, "yyyy-MM-dd");
    if (!date) throw std::runtime_error("\"" + monthDay + "\" is no month and day");
    return date->Month() * 100 + date->Day();
}

/// The theme of the season that `now` falls in, from its first day up to the day before `to`. A season may span the
/// new year. Out of every season the document's own theme stands.
void AddSeasonalTheme(Json& document, DateTime now) {
    const Json* seasons = document.Find("seasonal_themes");
    if (seasons == nullptr) return;
    const int today = now.Month() * 100 + now.Day();
    for (const Json& season : seasons->AsArray()) {
        const int from = MonthAndDay(season.At("from").AsString());
        const int to = MonthAndDay(season.At("to").AsString());
        const bool within = from <= to ? from <= today && today < to : from <= today || today < to;
        if (!within) continue;
        document.Set("theme_branch", season.At("theme_branch"));
        break;
    }
    std::erase_if(document.AsObject(), [](const auto& member) { return member.first == "seasonal_themes"; });
}

/// The windows of sales and offers count their starts from the start of the current week, and a milestone chain gets
/// a new id each week, so that its progress starts afresh.
void AddWeeklySales(Json& document, DateTime now) {
    const Json* weekly = document.Find("weekly_sales");
    if (weekly == nullptr) return;
    const int year = now.IsoWeekYear();
    const int week = now.IsoWeek();
    const int64_t weekStart = DateTime::FromIsoWeek(year, week).UnixSeconds();
    Json::Members sales = weekly->AsObject();
    std::erase_if(document.AsObject(), [](const auto& member) { return member.first == "weekly_sales"; });
    for (auto& [key, value] : sales) {
        if (key.ends_with("_startdate")) value = Json(weekStart + value.AsInteger());
        if (key == "milestone_offer_id") value = Json((year * 100 + week) * 100 + value.AsInteger());
        document.Set(key, std::move(value));
    }
}

}  // namespace

Json RemoteDocument(DateTime now) {
    const std::string file = Settings::Text("remote_config");
    Json document = file.empty() ? Json(Json::Members{}) : Json::Parse(ReadFile(file));
    AddWeeklyEvents(document, now);
    AddSeasonalTheme(document, now);
    AddWeeklySales(document, now);
    return document;
}

bool IsEventOver(const Json& document, int eventId, DateTime now) {
    return std::ranges::none_of(EventsOf(document), [&](const Json& event) {
        if (event.At("eventId") != Json(eventId)) return false;
        const DateTime start = DateTime::FromUnixSeconds(event.At("startTimeEncoded").AsInteger());
        return now <= start.AddSeconds(event.At("durationEncoded").AsNumber());
    });
}

}  // namespace redoubt::server
