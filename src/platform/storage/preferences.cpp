/*
 * Holds the preferences in memory as one JSON object and writes that object out whole. The setters
 * and deleters change it and mark it pending, and `Save` flushes it through `PendingWrite`. `Load`
 * discards whatever is in memory, unsaved changes included, so it belongs before the first change.
 */
#include "platform/storage/preferences.h"

#include "platform/storage/data_folder.h"
#include "platform/storage/pending_write.h"
#include "platform/storage/stored_json.h"

namespace redoubt::Preferences {
namespace {

constexpr std::string_view kFileName = "preferences.json";
Json values = Json::Members{};
PendingWrite pending;

void Set(std::string_view key, Json value) {
    // Setting an equal value leaves nothing to write, so repeated calls cost no disk work.
    if (const Json* old = values.Find(key); old && *old == value) return;
    values.Set(key, std::move(value));
    pending.Mark();
}

}  // namespace

bool HasKey(std::string_view key) {
    return values.Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = values.Find(key);
    return value && value->IsInteger() ? static_cast<int>(value->AsInteger()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    // The check has to come first: after `Take` the key is gone and its removal would never be
    // saved.
    if (HasKey(key)) pending.Mark();
    values.Take(key);
}

void DeleteAll() {
    values = Json::Members{};
    pending.Mark();
}

void Load() {
    values = Json::Members{};
    pending.Forget();
    ReadStoredJson(kFileName, [](const Json& stored) { values = stored.AsObject(); });
}

void Save(bool isClosing) {
    pending.Flush([] { return DataFolder::Write(kFileName, values.Text()); }, isClosing);
}

}  // namespace redoubt::Preferences
