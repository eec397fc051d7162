/*
 * Turns one row of a wave table into a Wave. The text is cut at commas into attacks, an attack at
 * " then " into groups, and a group at spaces into words, with one function for each of these
 * levels. The path that a group names is looked up in the caller's map, and gives the attack its
 * waypoint index and its carrier.
 */
#include "tools/levels/compiler/wave_table.h"

#include "base/fields.h"
#include "base/strings.h"
#include "tools/levels/compiler/text_map.h"

namespace redoubt::levels {
namespace {

using Paths = OrderedMap<std::string, PathUse>;

constexpr float kUsualInterval = 1;
/// The time that a carrier takes to fly in.
constexpr float kCarrierDelay = 7;

struct Row {
    std::string attacks;
    std::vector<ConveyorItemProbability> belt;

    void Describe(Fields& fields) { FIELDS(attacks, belt); }
};

/// "COUNT ENEMY", and then any of "on PATH", "after SECONDS" and "every SECONDS". `path` is the one to take if it
/// names none, and becomes the one it took.
Attack ReadGroup(const std::string& text, const Paths& paths, std::string& path) {
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    // The words go in pairs, first COUNT ENEMY and then a keyword with its value, so an even
    // number means that words[at + 1] below exists.
    if (words.empty() || words.size() % 2 != 0)
        Refuse("\"{}\" is not COUNT ENEMY [on PATH] [after SECONDS] [every SECONDS]", Trim(text));

    Attack attack{.EnemyType = FromJson<EnemyType>(words[1], {.strict = true}),
                  .Count = FromJson<int>(words[0]),
                  .Interval = kUsualInterval};
    // Empty until "after" is read, so that a written "after 0" still beats the 7 seconds of a
    // carrier.
    std::optional<float> delay;
    for (size_t at = 2; at < words.size(); at += 2) {
        if (words[at] == "on") {
            path = words[at + 1];
        } else if (words[at] == "after") {
            delay = FromJson<float>(words[at + 1]);
        } else if (words[at] == "every") {
            attack.Interval = FromJson<float>(words[at + 1]);
        } else {
            Refuse("\"{}\" is none of on, after and every", words[at]);
        }
    }
    const PathUse* use = paths.Find(path);
    if (use == nullptr) Refuse("there is no path \"{}\"", path);
    attack.WaypointIndex = use->index;
    attack.PersonnelCarrierData = use->carrier;
    attack.Delay = delay.value_or(use->carrier.HasPersonnelCarrier ? kCarrierDelay : 0);
    return attack;
}

Attack ReadAttack(const std::string& text, const Paths& paths) {
    // The first path is the default, so `paths` must not be empty. The name carries over from
    // group to group: in "2 Jeep on B after 8 then 1 Truck" the truck also takes B, but it does
    // not inherit the 8 seconds.
    std::string path = paths.begin()->first;
    const std::vector<std::string> groups = Split(text, " then ");
    Attack attack = ReadGroup(groups[0], paths, path);
    for (const std::string& group : std::span(groups).subspan(1))
        attack.subWaves.push_back(ReadGroup(group, paths, path));
    attack.haveSubwaves = !attack.subWaves.empty();
    return attack;
}

}  // namespace

Wave ReadWave(const Json& row, const Paths& paths) {
    const Row read = row.IsObject() ? FromJson<Row>(row, {.strict = true}) : Row{row.AsString()};
    Wave wave{.ConveyorBeltProbabilities = read.belt};
    for (const std::string& attack : Split(read.attacks, ',')) wave.Attacks.push_back(ReadAttack(attack, paths));
    return wave;
}

}  // namespace redoubt::levels
