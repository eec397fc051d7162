#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace redoubt {

/// An animator's clips, tied to the objects that they move. It remembers how those stood before a clip touched them.
class Rig {
public:
    /// From a field: the clips themselves, or the name of a `SharedClips` document. Throws `DataError` if a track finds
    /// nothing to move.
    void Read(const Json& json, const Reading& reading);
    Json Write() const { return {}; }

    const Clips& AllClips() const { return *_clips; }

    /// Notes the values that the clip finds as it begins.
    void Prepare(const Clip& clip);
    /// Shows one track of a prepared clip.
    void Pose(const Clip& clip, size_t track, float time);
    /// Leaves no half-made pose behind a clip that is cut short: a loop goes back to rest, any other on to its end.
    /// Whatever the successor moves too is left to it.
    void Abandon(const Clip& clip, const Clip& successor);
    void Rest(const Clip& clip);
    void RestAll();

private:
    struct Joint {
        BoundProperty property;
        bool isOwnSwitch = false;
        bool isTouched = false;
        PropertyValue restValue{};
        Picture restPicture;
        PropertyValue foundValue{};
    };

    size_t Bind(Object& host, const Track& track);
    const std::vector<size_t>& JointsOf(const Clip& clip) const;
    static void Rest(Joint& joint);

    static inline const Clips kNoClips;

    const Clips* _clips = &kNoClips;
    std::vector<Joint> _joints;
    /// By clip and track. Tracks of different clips that move the same thing share a joint.
    std::vector<std::vector<size_t>> _jointIndices;
};

}  // namespace redoubt
