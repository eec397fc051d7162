#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/particle_cloud.h"

namespace redoubt {

/// What becomes of an effect's object when it and the effects below it have played out.
NAMED_ENUM(Afterwards, Stay, Deactivate, Destroy);

/// An emitter of sparks, smoke or confetti. It takes the fields of a `ParticleStyle` beside its own:
///
///     Particles: {pictures: [battle/effects/spark], burst: 12, life: [0.2, 0.4], speed: [2, 5], aligned: true}
///
/// In the interface it runs in real time and a cell is 64 screen units, so one effect serves in both places.
/// `Play`, `Stop`, `Clear` and `IsAlive` take in the emitters on active objects below.
class Particles : public Drawable, public Tintable {
public:
    ~Particles() override;
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnParentChanged() override;
    void LateUpdate() override;
    void Draw(Painter& painter, const View& view) const override;

    /// Starts over. The first particles come late in the frame, so the object can still be put in its place.
    void Play();
    /// Those in flight live on.
    void Stop();
    void Clear();
    /// At once, whether or not it is playing.
    void Emit(int count);
    void EmitBurst() { Emit(_burst); }
    bool IsPlaying() const { return _playing; }
    /// It is playing, or some of its particles are left.
    bool IsAlive() const;
    int Count() const { return _cloud.Count(); }

    /// Its own, which it draws with from then on: until it is asked for, it draws with the style that it shares with
    /// the emitters made alike.
    ParticleStyle& Style();
    void SetRate(float perSecond) { _rate = perSecond; }
    /// How fast its time runs.
    void SetPlaybackSpeed(float speed) { _playbackSpeed = speed; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

private:
    void Restart();
    void EmitDue(float seconds);
    Affine EmitterSpace() const;
    const ParticleStyle& Shown() const { return *_shown; }
    /// Where the lines that its frames read begin, as a number: it is told to the emitter before it in a pass.
    std::uintptr_t FramesLines() const { return reinterpret_cast<std::uintptr_t>(&_shown); }

    // What the frames read comes first and together, ending with the particles in flight, so that an emitter's
    // frame reads a few lines of memory in a row. The style that it draws with is most often shared, and read in every
    // frame by all the emitters of its kind.
    /// `_shared`, or `_style` once it is asked for.
    const ParticleStyle* _shown = &_style;
    /// Where the emitter that the late pass came to next after this one, the last time, keeps what its frame reads,
    /// and the same for the painting and the object of the emitter that it painted next: each emitter asks for the
    /// next one's lines as it begins, as both passes go the same way from one frame to the next. Only numbers, which
    /// are asked for and never read through: those emitters may be gone.
    std::uintptr_t _updatedNext = 0;
    /// Told as it is painted, which changes nothing that the game sees.
    mutable std::uintptr_t _paintedNext = 0;
    mutable std::uintptr_t _paintedNextObject = 0;
    Color _color;
    bool _playing = false;
    bool _awaitsEnd = false;
    bool _hasBurst = false;
    /// Particles move with the object instead of being left behind.
    bool _local = false;
    bool _inInterface = false;
    /// Starts over after each duration.
    bool _loop = false;
    Afterwards _afterwards = Afterwards::Stay;
    float _playbackSpeed = 1;
    float _elapsed = 0;
    /// The part of a particle that the stream still owes.
    float _owed = 0;
    /// So many at the start, then `rate` a second and `perCell` for each cell moved.
    int _burst = 0;
    float _rate = 0;
    float _perCell = 0;
    /// How long a stream lasts; at 0, until it is stopped.
    float _duration = 0;
    Vec2 _lastPosition{};
    ParticleCloud _cloud;

    std::shared_ptr<const ParticleStyle> _shared;
    float _delay = 0;
    bool _autoplay = true;
    /// Asked for by the game, and no longer shared.
    bool _ownsStyle = false;
    ParticleStyle _style;
};

}  // namespace redoubt
