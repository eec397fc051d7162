/*
 * Ties the tracks of an animator's clips to object properties and poses them, while keeping what
 * is needed to undo it. Read resolves each track to an index into _joints, where tracks that move
 * the same property of the same object meet. A clip goes through Prepare before Pose, since Pose
 * hands the track the value that Prepare found; Abandon, Rest and RestAll then settle what has
 * been moved.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <map>
#include <ranges>

#include <fmt/core.h>

namespace redoubt {
namespace {

const Clips& ClipsOf(const Json& field, const Reading& reading) {
    if (field.IsString()) return Asset<SharedClips>::Load(field.AsString())->clips;
    // Read once for all copies of a template: by the address of the description, which never moves in its document.
    static auto& inPlace = *new std::map<const Json*, Clips>;
    // Emplaced only after the clips have been read in full, so a description that throws leaves no
    // entry and is read anew next time.
    if (!inPlace.contains(&field)) inPlace.emplace(&field, FromJson<Clips>(field, reading));
    return inPlace.at(&field);
}

}  // namespace

void Rig::Read(const Json& json, const Reading& reading) {
    _clips = &ClipsOf(json, reading);
    auto& host = dynamic_cast<Object&>(*reading.host);
    for (const Clip& clip : _clips->all) {
        std::vector<size_t>& indices = _jointIndices.emplace_back();
        ReadingField(clip.name, [&] {
            for (const Track& track : clip.tracks) indices.push_back(Bind(host, track));
        });
    }
}

void Rig::Prepare(const Clip& clip) {
    for (const size_t index : JointsOf(clip)) {
        Joint& joint = _joints[index];
        joint.foundValue = joint.property.Get();
        // Only the first touch sets the rest value. If alpha stood at 1 and an earlier clip left
        // it at 0.3, the next Prepare finds 0.3 but the joint still rests at 1.
        if (std::exchange(joint.isTouched, true)) continue;
        joint.restValue = joint.foundValue;
        joint.restPicture = joint.property.GetPicture();
    }
}

void Rig::Pose(const Clip& clip, size_t track, float time) {
    Joint& joint = _joints[JointsOf(clip)[track]];
    const Track& course = clip.tracks[track];
    if (course.property == Property::picture) {
        joint.property.SetPicture(course.PictureAt(time));
    } else {
        joint.property.Set(course.ValueAt(time, joint.foundValue));
    }
}

void Rig::Abandon(const Clip& clip, const Clip& successor) {
    for (size_t track = 0; track < clip.tracks.size(); ++track) {
        const size_t index = JointsOf(clip)[track];
        // Joints are compared by index, which works because Bind gives one index to tracks of both
        // clips that move the same property.
        if (_joints[index].isOwnSwitch || std::ranges::count(JointsOf(successor), index) > 0) continue;
        clip.loop ? Rest(_joints[index]) : Pose(clip, track, clip.length);
    }
}

void Rig::Rest(const Clip& clip) {
    for (const size_t index : JointsOf(clip)) Rest(_joints[index]);
}

void Rig::RestAll() {
    // Backwards, since of two joints that overlap (colour and alpha) the earlier is likelier to know the true rest.
    for (Joint& joint : std::views::reverse(_joints)) {
        Rest(joint);
        joint.isTouched = false;
    }
}

size_t Rig::Bind(Object& host, const Track& track) {
    const Ref<Object> object = track.path.empty() ? Ref<Object>(host) : host.Find(track.path);
    if (!object) throw DataError(fmt::format("there is no object \"{}\" to animate", track.path));
    for (size_t index = 0; index < _joints.size(); ++index) {
        if (_joints[index].property.Is(*object, track.property)) return index;
    }
    const bool isOwnSwitch = track.path.empty() && track.property == Property::active;
    _joints.push_back({.property = {*object, track.property}, .isOwnSwitch = isOwnSwitch});
    return _joints.size() - 1;
}

const std::vector<size_t>& Rig::JointsOf(const Clip& clip) const {
    // The clip must be the element of the rig's own list, not a copy, since its place there is
    // worked out from its address.
    return _jointIndices[&clip - _clips->all.data()];
}

void Rig::Rest(Joint& joint) {
    // An object that a clip has switched off must not switch itself on again.
    if (!joint.isTouched || joint.isOwnSwitch) return;
    joint.property.Set(joint.restValue);
    joint.property.SetPicture(joint.restPicture);
}

}  // namespace redoubt
