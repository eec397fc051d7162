/*
 * Holds all settings in one JSON object that is loaded on first use. `Reset` fills it from the
 * base file through `Store`, while `Overlay` and `Set` go through `Replace`, which admits only
 * known keys and values of the same kind before it calls `Store`. `Store` checks the rule for the
 * key, makes paths absolute and keeps `appStore` in step with the text. A `DataError` from any of
 * these steps leaves as a `StartError`.
 */
#include "platform/settings.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/encoding.h"
#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "engine/assets/data.h"

namespace redoubt::Settings {
namespace {

namespace fs = std::filesystem;

/// What a setting must be, beyond being of the same kind as its development value.
struct Rule {
    std::string_view key;
    std::string_view expected;
    bool (*holds)(const Json&);
};

// Counts bytes, not digits: 32 bytes are 64 digits.
template <size_t kByteCount>
bool IsHex(const Json& value) {
    const std::optional<std::string> bytes = FromHex(value.AsString());
    return bytes && bytes->size() == kByteCount;
}

bool IsByte(const Json& value) {
    return value.AsNumber() >= 0 && value.AsNumber() <= 255;
}

bool IsFilled(const Json& value) {
    return !IsBlank(value.AsString());
}

bool IsHost(const Json& value) {
    return value.AsString().find_first_of("/@?# ") == std::string::npos;
}

constexpr std::array kRules{
    Rule{"version", "a version such as \"1.0.0\"", IsFilled}, Rule{"save_key", "64 hexadecimal digits", IsHex<32>},
    Rule{"save_iv", "32 hexadecimal digits", IsHex<16>},      Rule{"catalogue_key", "64 hexadecimal digits", IsHex<32>},
    Rule{"catalogue_iv", "32 hexadecimal digits", IsHex<16>}, Rule{"api_host", "host:port, or empty", IsHost},
    Rule{"api_seed", "a number from 0 to 255", IsByte},
};

constexpr std::array<std::string_view, 3> kPathKeys{"ca_file", "remote_config", "cloud_folder"};

Json values;
CustomAppStore appStore = CustomAppStore::Bazaar;

CustomAppStore StoreNamed(const std::string& name) {
    if (const std::optional<CustomAppStore> store = ParseEnum<CustomAppStore>(name)) return *store;
    std::string known;
    for (const CustomAppStore store : ValuesOf<CustomAppStore>()) known += (known.empty() ? "" : ", ") + NameOf(store);
    throw DataError(fmt::format("store: expected one of {}, not \"{}\"", known, name));
}

// `Replace` both compares these words and shows them in its message. A number such as 1.5 is not
// of the kind of 1, so it cannot take its place.
std::string_view KindOf(const Json& value) {
    if (value.IsString()) return "a text";
    if (value.IsBool()) return "true or false";
    return value.IsInteger() ? "a whole number" : "another kind of value";
}

void Store(std::string_view key, Json value, const fs::path& folder) {
    const auto rule = std::ranges::find(kRules, key, &Rule::key);
    // Checked before anything is changed, so a refused value leaves the setting as it was. The
    // shop's name below is likewise parsed before it is stored.
    if (rule != kRules.end() && !rule->holds(value))
        throw DataError(fmt::format("{}: expected {}", key, rule->expected));
    if (key == "store") appStore = StoreNamed(value.AsString());

    // A blank text stays blank, since joining it to the folder would turn "not set" into a real
    // path. A URL is kept as it is. From /opt/game, "ca.pem" becomes "/opt/game/ca.pem", and an
    // absolute path replaces the folder.
    const bool isPath = std::ranges::count(kPathKeys, key) > 0 && IsFilled(value) && !Contains(value.AsString(), "://");
    values.Set(key, isPath ? Json(fs::absolute(folder / value.AsString()).string()) : std::move(value));
}

void Replace(std::string_view key, Json value, const fs::path& folder) {
    const Json* old = values.Find(key);
    if (!old) throw DataError(fmt::format("{}: there is no such setting", key));
    if (KindOf(value) != KindOf(*old)) throw DataError(fmt::format("{}: expected {}", key, KindOf(*old)));
    Store(key, std::move(value), folder);
}

void Read(const fs::path& file, void (*take)(std::string_view, Json, const fs::path&)) {
    try {
        const Json document = Json::Parse(ReadFile(file));
        for (const auto& [key, value] : document.AsObject()) take(key, value, file.parent_path());
    } catch (const FileError& error) {
        throw StartError(error.what());
    } catch (const DataError& error) {
        // Names the file, as the messages thrown by `Store` and `Replace` tell only the key.
        throw StartError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

const Json& Values() {
    if (values.IsNull()) Reset();
    return values;
}

}  // namespace

void Reset() {
    values = Json::Members{};
    // Uses `Store`, not `Replace`, because this file is what decides which keys exist and of what
    // kind they are.
    Read(Data::ProgramFolder() / "config/settings.json", Store);
}

void Overlay(const fs::path& file) {
    // Loads the base values if need be: `Replace` must have an old value to compare with.
    Values();
    Read(file, Replace);
}

void Set(std::string_view key, const Json& value) {
    Values();
    try {
        // A relative path given this way counts from the working folder.
        Replace(key, value, fs::current_path());
    } catch (const DataError& error) {
        throw StartError(error.what());
    }
}

std::string Text(std::string_view key) {
    return Values().At(key).AsString();
}

bool Flag(std::string_view key) {
    return Values().At(key).AsBool();
}

int Integer(std::string_view key) {
    return static_cast<int>(Values().At(key).AsInteger());
}

std::string Bytes(std::string_view key) {
    // Throws if the text is not hexadecimal. The keys under an `IsHex` rule were already checked
    // when they were stored.
    return FromHex(Text(key)).value();
}

CustomAppStore AppStore() {
    // Without this, a first call would answer the initial value of `appStore` instead of the
    // configured shop.
    Values();
    return appStore;
}

}  // namespace redoubt::Settings
