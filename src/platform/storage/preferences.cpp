#include "platform/storage/preferences.h"

#include "engine/scene/time.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/stored_json.h"

namespace redoubt::Preferences {
namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr double kRetrySeconds = 2;

Json values = Json::Members{};
bool changed = false;
double nextTry = 0;

void Set(std::string_view key, Json value) {
    if (const Json* old = values.Find(key); old && *old == value) return;
    values.Set(key, std::move(value));
    changed = true;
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
    changed |= HasKey(key);
    values.Take(key);
}

void DeleteAll() {
    values = Json::Members{};
    changed = true;
}

void Load() {
    values = Json::Members{};
    changed = false;
    nextTry = 0;
    ReadStoredJson(kFileName, [](const Json& stored) { values = stored.AsObject(); });
}

void Save() {
    if (!changed || Time::RealNow() < nextTry) return;
    changed = !DataFolder::Write(kFileName, values.Text());
    nextTry = changed ? Time::RealNow() + kRetrySeconds : 0;
}

}  // namespace redoubt::Preferences
