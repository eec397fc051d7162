/*
 * Remote values live in four tables of text: the defaults, the last fetched document, the
 * activated document and the overrides. A fetch, from a file or over HTTP, fills only `fetched`,
 * and readers see nothing of it until `Activate` copies it to `active`. The typed readers share
 * `Read`, which differs for them only in the parser that it is given.
 */
#include "platform/network/remote_values.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/encoding.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/tasks/task.h"
#include "platform/network/http.h"
#include "platform/settings.h"

namespace redoubt::RemoteValues {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr size_t kDocumentLimit = 4 << 20;
/// Short, because parts of the start-up wait for the fetch to end.
constexpr float kTimeoutSeconds = 5;

constexpr std::array<std::string_view, 6> kYes{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> kNo{"0", "false", "f", "no", "n", "off", ""};

Table defaults;
Table fetched;
Table active;
Table overrides;

bool Fail(std::string_view reason) {
    Log::Warning("Remote configuration is not available: {}", reason);
    return false;
}

// The table is built aside and moved in at the end, so a `DataError` on the way leaves the
// document fetched before it in place.
bool TakeDocument(std::string_view text) {
    try {
        const Json document = Json::Parse(text);
        Table table;
        for (const auto& [key, value] : document.AsObject()) {
            // A null counts as a missing key, so reading falls through to the default. A bare 5 is
            // kept as the text "5", just as a quoted one is.
            if (!value.IsNull()) table[key] = value.IsString() ? value.AsString() : value.Text();
        }
        fetched = std::move(table);
        return true;
    } catch (const DataError& error) {
        return Fail(error.what());
    }
}

bool TakeFile(const std::string& file) {
    try {
        return !file.empty() && TakeDocument(ReadFile(file, kDocumentLimit));
    } catch (const FileError& error) {
        return Fail(error.what());
    }
}

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (std::ranges::count(kYes, word) > 0) return true;
    if (std::ranges::count(kNo, word) > 0) return false;
    return std::nullopt;
}

template <class T>
T Read(std::string_view key, std::optional<T> (*parse)(std::string_view)) {
    // The first table whose text parses wins, not the first that has the key. With "abc" activated
    // and "7" as the default, `Integer` answers 7.
    for (const Table* table : {&overrides, &active, &defaults}) {
        const auto entry = table->find(key);
        if (std::optional<T> value = entry != table->end() ? parse(entry->second) : std::nullopt) return *value;
    }
    return {};
}

}  // namespace

void SetDefault(std::string_view key, std::string_view text) {
    defaults[std::string(key)] = text;
}

void Fetch(Owner owner, std::string_view player, std::function<void(bool)> done) {
    const std::string source = Settings::Text("remote_config");
    if (!Contains(source, "://")) {
        // Put off even though the file could be read at once, so that `done` does not run inside
        // `Fetch`.
        AfterRealSeconds(owner, 0, [source, done] { done(TakeFile(source)); });
        return;
    }
    // A source that already has a query gets the player as one more parameter: "?a=1" becomes
    // "?a=1&player=...".
    const std::string url =
        player.empty() ? source : source + (Contains(source, "?") ? "&" : "?") + "player=" + UrlEscape(player);
    Http::Send({.url = url, .timeoutSeconds = kTimeoutSeconds, .maxBytes = kDocumentLimit}, owner,
               [done](const Http::Response& response) {
                   done(response.Succeeded() ? TakeDocument(response.body) : Fail(response.error));
               });
}

void Override(std::string_view key, std::string_view text) {
    overrides[std::string(key)] = text;
}

void Activate() {
    // A copy, not a move: activating again without a new fetch must not empty the table.
    active = fetched;
}

void Forget() {
    defaults.clear();
    fetched.clear();
    active.clear();
    overrides.clear();
}

std::string Text(std::string_view key) {
    return Read<std::string>(key, [](std::string_view text) { return std::optional<std::string>(text); });
}

bool Flag(std::string_view key) {
    return Read(key, ParseFlag);
}

int64_t Integer(std::string_view key) {
    return Read(key, ParseInt64);
}

double Number(std::string_view key) {
    return Read(key, ParseDouble);
}

}  // namespace redoubt::RemoteValues
