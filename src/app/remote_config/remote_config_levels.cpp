/*
 * Finds the remote override of a level by name in a JSON document that is parsed once and kept
 * until its text changes. The manager fetches the current text on each call, so newly activated
 * values take effect without a reset.
 */
#include "app/remote_config/remote_config_levels.h"

#include "app/remote_config/game_remote_config.h"

namespace redoubt {
namespace {

RemoteConfigLevels Parsed(std::string_view text) {
    try {
        return FromJson<RemoteConfigLevels>(Json::Parse(text));
    } catch (const DataError&) {
        return {};  // Not worth a warning: the key's default is the word "default".
    }
}

}  // namespace

void RemoteConfigLevel::Describe(Fields& fields) {
    FIELDS(Name, Config);
}

const RemoteConfigLevel* RemoteConfigLevels::GetLevel(std::string_view levelName) const {
    // The order decides between duplicates: an entry in MainLevels hides one of the same name in
    // the event or duel list.
    for (const auto* list : {&MainLevels, &EventLevels, &DuelLevels}) {
        const auto found = std::ranges::find(*list, levelName, &RemoteConfigLevel::Name);
        if (found != list->end()) return &*found;
    }
    return nullptr;
}

void RemoteConfigLevels::Describe(Fields& fields) {
    FIELDS(MainLevels, EventLevels, DuelLevels);
}

std::optional<RemoteConfigLevel> RemoteConfigLevelManager::GetLevel(std::string_view levelName) {
    static std::string parsedText;
    static RemoteConfigLevels document;
    if (std::string text = GameRemoteConfig::GetLevels(); text != parsedText) {
        document = Parsed(text);
        // Remembered even when the text was unreadable, so that a bad document is not parsed again
        // on each lookup.
        parsedText = std::move(text);
    }
    const RemoteConfigLevel* level = document.GetLevel(levelName);
    // Returns a copy, because a later call may replace the document that the pointer leads into.
    return level != nullptr ? std::optional(*level) : std::nullopt;
}

}  // namespace redoubt
