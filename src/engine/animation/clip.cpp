/*
 * Turns JSON descriptions of clips into tracks of timed keys and sorted cues, and evaluates the
 * tracks. Clips::Read hands each member to ReadClip, which takes the known fields out of its own
 * copy of the description and reads what remains as tracks, so a misspelt field ends as an error
 * in ReadTrack. For playback, StretchAt turns a time into the number of a stretch, from which the
 * other methods work: stretch 0 lies before the first key, and stretch `keys.size()` after the
 * last.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "base/format.h"

namespace redoubt {

REGISTER_ASSET(SharedClips);

namespace {

bool MovesInSteps(Property property) {
    return property == Property::active || property == Property::picture;
}

float ReadTime(std::string_view text) {
    const std::optional<float> time = ParseFloat(text);
    if (!time || !(*time >= 0)) throw DataError(fmt::format("\"{}\" is not a time", text));
    return *time;
}

PropertyValue ReadPropertyValue(Property property, const Json& json) {
    switch (property) {
        case Property::position:
        case Property::offset:
        case Property::worldPosition:
        case Property::scale:
        case Property::size: return ToPropertyValue(FromJson<Vec2>(json));
        case Property::color: return ToPropertyValue(FromJson<Color>(json));
        case Property::active: return ToPropertyValue(json.AsBool());
        default: return ToPropertyValue(FromJson<float>(json));
    }
}

Track::Key ReadKey(Property property, float time, Ease ease, const Json& json) {
    // Step overrides whatever ease was written, as there is nothing halfway between two pictures
    // or between on and off.
    Track::Key key{.time = time, .ease = MovesInSteps(property) ? Ease::Step : ease};
    if (property == Property::picture) {
        key.picture = Picture::Find(json.AsString());
        // Pictures have no "now": the word would be looked up as a picture's name. For other
        // properties it leaves the value empty, to be filled with what the clip finds at its
        // start.
        if (!key.picture) throw DataError(fmt::format("there is no picture \"{}\"", json.AsString()));
    } else if (json != Json("now")) {
        key.value = ReadPropertyValue(property, json);
    }
    return key;
}

/// `{0: 0.8, 0.25 OutBack: 1}`
std::vector<Track::Key> ReadTimedKeys(Property property, const Json::Members& members, Ease usualEase) {
    std::vector<Track::Key> keys;
    for (const auto& [moment, value] : members) {
        const size_t space = moment.find(' ');
        // "0.25 OutBack" gives the time 0.25 and the ease of the way to that key; without a space
        // the clip's usual ease applies.
        const Ease ease = space == moment.npos ? usualEase : FromJson<Ease>(moment.substr(space + 1), {.strict = true});
        keys.push_back(ReadKey(property, ReadTime(moment.substr(0, space)), ease, value));
    }
    // Stable, so of two keys at the same time the one written later holds from then on, which
    // makes a jump.
    std::ranges::stable_sort(keys, {}, &Track::Key::time);
    return keys;
}

/// `[1, 1.1, 1]`
std::vector<Track::Key> ReadSpreadKeys(Property property, const Json::Array& values, Ease ease, float length) {
    if (length <= 0) throw DataError("a list of values needs the clip's length");
    // The last picture of a walk needs its share of the time, whereas a movement ends on its last value.
    const size_t gaps = MovesInSteps(property) ? values.size() : std::max<size_t>(values.size(), 2) - 1;
    std::vector<Track::Key> keys;
    for (const Json& value : values) {
        keys.push_back(ReadKey(property, length * (static_cast<float>(keys.size()) / gaps), ease, value));
    }
    return keys;
}

Track ReadTrack(const std::string& name, const Json& json, Ease ease, float length) {
    // The last dot divides, so a path may itself contain dots. A bare "alpha" gets an empty path.
    const size_t dot = name.rfind('.');
    const std::optional<Property> property = ParseEnum<Property>(dot == name.npos ? name : name.substr(dot + 1));
    if (!property) throw DataError("neither a field of a clip nor a property to animate");

    Track track{.path = dot == name.npos ? "" : name.substr(0, dot), .property = *property};
    if (json.IsObject()) {
        track.keys = ReadTimedKeys(*property, json.AsObject(), ease);
    } else if (json.IsArray()) {
        track.keys = ReadSpreadKeys(*property, json.AsArray(), ease, length);
    } else {
        track.keys = {ReadKey(*property, 0, ease, json)};
    }
    if (track.keys.empty()) throw DataError("a track needs a key");
    return track;
}

/// Takes a field out of a clip's description, so that only its tracks remain.
template <class T>
T TakeField(Json& description, std::string_view name) {
    return ReadingField(name, [&] { return FromJson<T>(description.Take(name), {.strict = true}); });
}

std::vector<Cue> TakeCues(Json& description) {
    std::vector<Cue> cues;
    for (const auto& [time, sound] : TakeField<OrderedMap<std::string, Sound>>(description, "sounds")) {
        cues.push_back({.time = ReadTime(time), .sound = sound});
    }
    for (const auto& [time, event] : TakeField<OrderedMap<std::string, std::string>>(description, "events")) {
        cues.push_back({.time = ReadTime(time), .event = event});
    }
    // Stable, and sounds were added first, so at equal times a sound comes before an event.
    std::ranges::stable_sort(cues, {}, &Cue::time);
    return cues;
}

Clip ReadClip(const std::string& name, Json description) {
    // Kept apart from `clip.length`, which grows below: lists of values spread over the written
    // length, whatever earlier tracks have added.
    const auto givenLength = TakeField<float>(description, "length");
    const auto ease = TakeField<Ease>(description, "ease");
    Clip clip{.name = name,
              .length = givenLength,
              .loop = TakeField<bool>(description, "loop"),
              .isDefault = TakeField<bool>(description, "default"),
              .layer = TakeField<int>(description, "layer"),
              .next = TakeField<std::string>(description, "next"),
              .cues = TakeCues(description)};
    for (const auto& track : description.AsObject()) {
        ReadingField(track.first,
                     [&] { clip.tracks.push_back(ReadTrack(track.first, track.second, ease, givenLength)); });
        // A key at 1.5 stretches a clip of length 1 to 1.5. There is a last key to look at, since
        // ReadTrack refuses a track without any.
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
    if (!clip.cues.empty()) clip.length = std::max(clip.length, clip.cues.back().time);

    // Animator::Advance wraps a loop's time with a remainder by the length, which 0 would turn
    // into NaN.
    if (clip.loop && clip.length <= 0) throw DataError("a loop needs a length");
    // The animator uses the layer as an index into an array of this size.
    if (clip.layer < 0 || clip.layer >= Clips::kLayerCount) {
        throw DataError(fmt::format("layers go from 0 to {}", Clips::kLayerCount - 1));
    }
    return clip;
}

}  // namespace

// Counts the keys at or before the time, so a stretch includes its start but not its end. With
// keys at 0, 0.5 and 1, the time 0.5 gives stretch 2, which runs from 0.5 to 1.
int Track::StretchAt(float time) const {
    return static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
}

float Track::StretchStart(int stretch) const {
    return stretch > 0 ? keys[stretch - 1].time : -std::numeric_limits<float>::infinity();
}

float Track::StretchEnd(int stretch) const {
    return stretch < static_cast<int>(keys.size()) ? keys[stretch].time : std::numeric_limits<float>::infinity();
}

PropertyValue Track::ValueIn(int stretch, float time, PropertyValue found) const {
    if (stretch == 0) return keys.front().value.value_or(found);
    const Key& last = keys[stretch - 1];
    if (stretch == static_cast<int>(keys.size())) return last.value.value_or(found);

    const Key& next = keys[stretch];
    const PropertyValue from = last.value.value_or(found);
    // StretchAt never picks a stretch between two keys of equal time, so the divisor is above 0.
    // From 1 at time 0 to 3 at time 2, the time 0.5 gives a progress of 0.25 and, with a linear
    // ease, the value 1.5.
    const float progress = (time - last.time) / (next.time - last.time);
    return from + (next.value.value_or(found) - from) * Eased(next.ease, progress);
}

bool Track::HoldsStill(int stretch, PropertyValue found) const {
    if (stretch == 0 || stretch == static_cast<int>(keys.size())) return true;
    const PropertyValue from = keys[stretch - 1].value.value_or(found);
    for (int lane = 0; lane < PropertyValue::length(); ++lane) {
        // The way from it to the next is then a zero of the ease's sign, which would turn a negative zero positive now
        // and then; and infinities leave no way at all.
        if (!std::isfinite(from[lane]) || (from[lane] == 0 && std::signbit(from[lane]))) return false;
    }
    // Equal ends leave a way of zero, and `from` plus zero times any ease is `from` again.
    return from == keys[stretch].value.value_or(found);
}

const Clip* Clips::Find(std::string_view name) const {
    const auto found = std::ranges::find(all, name, &Clip::name);
    return found != all.end() ? &*found : nullptr;
}

void Clips::Read(const Json& json, const Reading&) {
    // Ends the life of the clips that earlier results of Find point to.
    all.clear();
    for (const auto& member : json.AsObject()) {
        ReadingField(member.first, [&] {
            const Clip& clip = all.emplace_back(ReadClip(member.first, member.second));
            // Looked up in the JSON and not in `all`, so that a clip may name one that comes later
            // in the map.
            if (!clip.next.empty() && json.Find(clip.next) == nullptr) {
                throw DataError(fmt::format("there is no clip \"{}\" to play next", clip.next));
            }
        });
    }
}

}  // namespace redoubt
