#include "server/remote_document.h"

#include <algorithm>

#include "base/files.h"
#include "platform/settings.h"

namespace redoubt::server {
namespace {

/// The member taken out of the document, so that the game never sees how the server decided.
Json Take(Json& document, std::string_view key) {
    Json taken;
    std::erase_if(document.AsObject(), [&](auto& member) {
        if (member.first != key) return false;
        taken = std::move(member.second);
        return true;
    });
    return taken;
}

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
    const Json weekly = Take(document, "weekly_events");
    if (weekly.IsNull()) return;
    Json::Array events = EventsOf(document);
    for (const Json& event : weekly.AsArray()) events.push_back(PlacedInWeek(event, now));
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
    const Json seasons = Take(document, "seasonal_themes");
    if (seasons.IsNull()) return;
    const int today = now.Month() * 100 + now.Day();
    for (const Json& season : seasons.AsArray()) {
        const int from = MonthAndDay(season.At("from").AsString());
        const int to = MonthAndDay(season.At("to").AsString());
        const bool within = from <= to ? from <= today && today < to : from <= today || today < to;
        if (!within) continue;
        document.Set("theme_branch", season.At("theme_branch"));
        break;
    }
}

/// The windows of sales and offers count their starts from the start of the current week, and a milestone chain gets
/// a new id each week, so that its progress starts afresh.
void AddWeeklySales(Json& document, DateTime now) {
    Json weekly = Take(document, "weekly_sales");
    if (weekly.IsNull()) return;
    const int year = now.IsoWeekYear();
    const int week = now.IsoWeek();
    const int64_t weekStart = DateTime::FromIsoWeek(year, week).UnixSeconds();
    for (auto& [key, value] : weekly.AsObject()) {
        if (key.ends_with("_startdate")) value = Json(weekStart + value.AsInteger());
        if (key == "milestone_offer_id") value = Json((year * 100 + week) * 100 + value.AsInteger());
        document.Set(key, std::move(value));
    }
}

/// FNV-1a, then mixed so that every bit counts: the same player falls on the same side of a test every time, on every
/// server, and each test splits the players apart from the others.
uint32_t SideHash(std::string_view text) {
    uint32_t hash = 2166136261U;
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
    hash = (hash ^ (hash >> 16)) * 0x85ebca6bU;
    hash = (hash ^ (hash >> 13)) * 0xc2b2ae35U;
    return hash ^ (hash >> 16);
}

/// Each test sets its key to one of its sides. A game that gives no id plays the first side, the shipped one.
void AddSplits(Json& document, const Reader& reader) {
    const Json splits = Take(document, "splits");
    if (splits.IsNull()) return;
    for (const Json& split : splits.AsArray()) {
        const std::string& key = split.At("key").AsString();
        const Json::Array& sides = split.At("sides").AsArray();
        if (sides.empty()) throw std::runtime_error("The test of \"" + key + "\" has no sides");
        const size_t side = reader.player.empty() ? 0 : SideHash(key + "/" + reader.player) % sides.size();
        document.Set(key, sides[side]);
    }
}

/// What only a served document holds: the game that reads this file by itself, offline, goes without.
void AddServedValues(Json& document) {
    const Json served = Take(document, "served");
    if (served.IsNull()) return;
    for (const auto& [key, value] : served.AsObject()) document.Set(key, value);
}

/// A player the server has not yet seen reach a level is spared the windows that interrupt the menu: their first
/// start is for the game, and the first fetch comes before the profile is ever sent.
void SpareNewcomers(Json& document, const Reader& reader) {
    const Json newcomers = Take(document, "newcomers");
    if (newcomers.IsNull()) return;
    if (reader.level && *reader.level >= newcomers.At("below_level").AsInteger()) return;
    for (const Json& key : newcomers.At("without").AsArray()) Take(document, key.AsString());
}

/// An operator who has released a version tells the server which ones it replaces: those, and all before them, are
/// blocked in every store, with tokens promised for the update.
void AddForcedUpdate(Json& document) {
    const std::string blocked = Settings::Text("update_forced_up_to");
    if (blocked.empty()) return;
    const Json reward =
        Json::Members{{"Default", Settings::Integer("update_reward")}, {"BValue", Settings::Integer("update_reward")}};
    Json::Array records;
    for (const CustomAppStore store : ValuesOf<CustomAppStore>()) {
        records.push_back(
            Json::Members{{"Store", NameOf(store)}, {"Force", blocked}, {"Notice", blocked}, {"Reward", reward}});
    }
    document.Set("force_update_v2", Json(Json::Members{{"ForceUpdateRecords", Json(std::move(records))}}));
}

}  // namespace

Json RemoteDocument(DateTime now, const Reader& reader) {
    const std::string file = Settings::Text("remote_config");
    Json document = file.empty() ? Json(Json::Members{}) : Json::Parse(ReadFile(file));
    AddWeeklyEvents(document, now);
    AddSeasonalTheme(document, now);
    AddWeeklySales(document, now);
    AddServedValues(document);
    SpareNewcomers(document, reader);
    AddSplits(document, reader);
    AddForcedUpdate(document);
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
