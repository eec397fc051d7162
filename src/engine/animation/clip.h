#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"
#include "engine/assets/asset.h"
#include "engine/audio/sound.h"
#include "engine/render/picture.h"

namespace redoubt {

/// The course of one property of one object.
struct Track {
    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;            ///< Of the way to this key.
        std::optional<PropertyValue> value;  ///< Empty for the value that the clip finds when it begins.
        Picture picture;
    };

    std::string path;  ///< Empty for the animator's own object.
    Property property{};
    std::vector<Key> keys;  ///< At least one, in the order of their times.

    PropertyValue ValueAt(float time, PropertyValue found) const { return ValueIn(StretchAt(time), time, found); }
    const Picture& PictureAt(float time) const { return PictureIn(StretchAt(time)); }

    /// The stretch between keys that a time falls in, by the key that ends it (the number of keys for the time after
    /// the last), so that one who plays the track on can skip the search while the time stays within the stretch.
    int StretchAt(float time) const;
    /// The times from which and until which a stretch holds.
    float StretchStart(int stretch) const;
    float StretchEnd(int stretch) const;
    /// What `ValueAt` and `PictureAt` give for a time within that stretch.
    PropertyValue ValueIn(int stretch, float time, PropertyValue found) const;
    /// `ValueIn` gives the same bits at every time within that stretch: it lies before the first key or after the
    /// last, or between two of the same value, so that one who plays the track on need not ask again.
    bool HoldsStill(int stretch, PropertyValue found) const;
    const Picture& PictureIn(int stretch) const { return keys[stretch > 0 ? stretch - 1 : 0].picture; }
};

/// Something that happens at a moment of a clip: an event or a sound.
struct Cue {
    float time = 0;
    std::string event;
    Sound sound;
};

/// A piece of keyframe animation. docs/animation.md says how it is written.
struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    bool isDefault = false;
    int layer = 0;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Cue> cues;  ///< In the order of their times.
};

/// The clips of an animator, read from a map by name.
struct Clips {
    static constexpr int kLayerCount = 4;

    std::vector<Clip> all;

    /// Null if there is none.
    const Clip* Find(std::string_view name) const;

    void Read(const Json& json, const Reading& reading);
    Json Write() const { return {}; }
};

/// Clips that several templates share.
struct SharedClips : DataAsset {
    Clips clips;

    void Describe(Fields& fields) override { FIELDS(clips); }
};

}  // namespace redoubt
