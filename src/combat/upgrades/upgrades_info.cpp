/*
 * Converts upgrade steps between JSON maps and lists of key and value, by way of an ordered map
 * with text keys.
 */
#include "combat/upgrades/upgrades_info.h"

namespace redoubt {

void UpgradesInfo::UpgradeInfo::Read(const Json& json, const Reading& reading) {
    OrderedMap<std::string, float> entries;
    Codec<decltype(entries)>::Read(entries, json, reading);
    // A repeated read replaces the earlier entries instead of adding to them.
    Sub.clear();
    for (const auto& [key, value] : entries) Sub.push_back({FromJson<KeyEnum>(Json(key)), value});
}

Json UpgradesInfo::UpgradeInfo::Write() const {
    OrderedMap<std::string, float> entries;
    for (const auto& [key, value] : Sub) entries.Set(NameOf(key), value);
    return ToJson(entries);
}

void UpgradesInfo::Read(const Json& json, const Reading& reading) {
    Codec<decltype(Upgrade)>::Read(Upgrade, json, reading);
}

Json UpgradesInfo::Write() const {
    return ToJson(Upgrade);
}

}  // namespace redoubt
