#pragma once

#include <array>
#include <cstddef>

#include "base/color.h"
#include "base/geometry.h"
#include "base/small_blocks.h"
#include "engine/render/picture.h"

namespace redoubt {

class Fields;
class Json;
class Painter;
struct Reading;

/// A value that each particle draws for itself. In data it is one number, or `[least, most]`.
struct Spread {
    float least = 0;
    float most = 0;

    Spread(float value = 0) : least(value), most(value) {}
    Spread(float least, float most) : least(least), most(most) {}

    float Pick() const;
    void Read(const Json& json, const Reading& reading);
    Json Write() const;
};

/// How particles are born, move and look. Lengths are cells, times seconds, angles degrees.
struct ParticleStyle {
    /// Each particle takes one at random, or, if `animated`, shows them all in turn during its life.
    SceneVector<Picture> pictures;
    bool animated = false;
    bool additive = false;
    Spread life = 1;

    /// They are born anywhere within this distance of a box around the emitter.
    float radius = 0;
    Vec2 box{};
    /// From the emitter's own x axis.
    Spread direction{0, 360};
    Spread speed = 0;
    Vec2 gravity{};
    /// How quickly they slow down: they come to rest after `speed / drag`.
    float drag = 0;

    /// Times the size of the picture.
    Spread size = 1;
    /// Factors on the size, at even steps from birth to death.
    SceneVector<float> growth;
    Spread angle = 0;
    Spread spin = 0;
    /// Turns each particle to where it flies.
    bool aligned = false;

    /// Each particle takes one at random.
    SceneVector<Color> tints;
    /// At even steps from birth to death.
    SceneVector<Color> colors{Colors::kWhite, Colors::kWhite, Colors::kClear};

    void Describe(Fields& fields);
    /// Every field the same to the bit, so that the two draw alike: `==` would take a zero for its negative.
    bool IsSameAs(const ParticleStyle& other) const;
    /// The same for styles that are the same.
    std::size_t Hash() const;
};

/// Particles in flight.
class ParticleCloud {
public:
    /// Further ones are not born: this bounds what a mistake in an effect can cost.
    static constexpr int kMostParticles = 1000;

    ParticleCloud() = default;
    /// Its particles may lie in itself.
    ParticleCloud(const ParticleCloud&) = delete;
    ParticleCloud& operator=(const ParticleCloud&) = delete;
    ~ParticleCloud();

    /// So many, as far as there is room. `emitter` maps the emitter's space to the cloud's.
    void Emit(const ParticleStyle& style, const Affine& emitter, int count);
    void Advance(const ParticleStyle& style, float seconds);
    /// `space` maps the cloud's space to the screen.
    void Draw(const ParticleStyle& style, Painter& painter, const Affine& space, const Color& tint) const;
    void Clear() { _count = 0; }
    int Count() const { return _count; }

private:
    /// What painting reads comes first: its place, heading, size and age.
    struct Particle {
        Vec2 position;
        /// The unit vector at `angle`, worked out when the angle changes, so that one that neither spins nor curves
        /// takes a sine and a cosine once.
        Vec2 heading;
        /// In cells, the emitter's scale at its birth taken in.
        float size;
        float age;
        float life;
        /// From 0 to 1: which picture and which tint it took.
        float pictureLot;
        float tintLot;
        Vec2 velocity;
        float angle;
        float spin;
        /// The emitter's scale at its birth.
        float scale;
    };
    /// Room in the cloud itself for as many as the flames and sparks of an enemy hold at once, three to seven. There
    /// they lie in the lines that follow the emitter's own fields, which the same frames read first, and not in a
    /// block elsewhere, which could be asked for only once the emitter's line had come with where it lies.
    static constexpr int kInPlace = 8;

    Particle* InFlight() { return _spilled != nullptr ? _spilled : _inPlace.data(); }
    const Particle* InFlight() const { return _spilled != nullptr ? _spilled : _inPlace.data(); }
    void Add(const Particle& particle);

    int _count = 0;
    int _room = kInPlace;
    /// Once more than `kInPlace` have been in flight at once: from the scene's blocks, or the heap for hundreds.
    Particle* _spilled = nullptr;
    std::array<Particle, kInPlace> _inPlace;
};

}  // namespace redoubt
