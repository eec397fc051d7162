#include "engine/render/particle_cloud.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/fields.h"
#include "base/numbers.h"
#include "engine/render/painter.h"
#include "engine/scene/random.h"

namespace redoubt {
namespace {

/// One of a style's lists, taken out once for all the particles of a cloud: the painter might change the style for
/// all that the compiler knows, and it would be read again for each quad.
template <class T>
class Listed {
public:
    explicit Listed(const SceneVector<T>& items)
        : _items(items.data()), _last(SizeOf(items) - 1), _lastAt(static_cast<float>(_last)) {}

    bool IsEmpty() const { return _last < 0; }
    const T& First() const { return _items[0]; }

    /// The item in whose share of 0 to 1 `t` falls.
    const T& ItemAt(float t) const {
        const float at = t * (_lastAt + 1);
        return at < _lastAt ? _items[static_cast<int>(at)] : _items[_last];
    }

    /// Between the items, which stand at even steps from 0 to 1. `t` is never negative, so the step is `at` rounded
    /// down, which a call to `std::floor` would work out again.
    template <class Blend>
    T At(float t, Blend blend) const {
        const float at = t * _lastAt;
        if (!(at < _lastAt)) return _items[_last];
        const int step = static_cast<int>(at);
        return blend(_items[step], _items[step + 1], at - static_cast<float>(step));
    }

private:
    const T* _items;
    int _last;
    float _lastAt;
};

/// The unit vector at an angle. Most sparks are born upright, at an angle of +0, whose sine and cosine are +0 and 1.
Vec2 Heading(float angle) {
    return std::bit_cast<std::uint32_t>(angle) == 0 ? Vec2{1, 0} : Direction(angle);
}

/// Calls `action` with each flag as a `std::bool_constant`, so that it is compiled for each way that they can be.
template <class Action>
void WithFlags(const Action& action) {
    action();
}

template <class Action, class... Flags>
void WithFlags(const Action& action, bool flag, Flags... flags) {
    const auto with = [&](auto known) { WithFlags([&](auto... others) { action(known, others...); }, flags...); };
    flag ? with(std::true_type()) : with(std::false_type());
}

/// Every field of a style, for comparing and hashing them: one that is not here would let emitters whose styles
/// differ in it share one.
auto Tied(const ParticleStyle& style) {
    return std::tie(style.pictures, style.animated, style.additive, style.life, style.radius, style.box,
                    style.direction, style.speed, style.gravity, style.drag, style.size, style.growth, style.angle,
                    style.spin, style.aligned, style.tints, style.colors);
}
static_assert(sizeof(ParticleStyle) == 184, "a field added to the style must be added to `Tied` as well");

/// A style's values as words, which are the same for the same bits.
template <class Each>
void Words(bool value, const Each& each) {
    each(std::uint64_t{value});
}
template <class Each>
void Words(float value, const Each& each) {
    each(std::bit_cast<std::uint32_t>(value));
}
template <class Each>
void Words(Vec2 value, const Each& each) {
    Words(value.x, each);
    Words(value.y, each);
}
template <class Each>
void Words(const Spread& value, const Each& each) {
    Words(value.least, each);
    Words(value.most, each);
}
template <class Each>
void Words(const Color& value, const Each& each) {
    for (const float channel : {value.r, value.g, value.b, value.a}) Words(channel, each);
}
template <class Each>
void Words(const Picture& value, const Each& each) {
    each(std::bit_cast<std::uintptr_t>(value.Source()));
}
template <class T, class Each>
void Words(const SceneVector<T>& values, const Each& each) {
    each(values.size());
    for (const T& value : values) Words(value, each);
}

/// The same to the bit. A value other than a list is at most four words.
template <class T>
bool Same(const T& mine, const T& theirs) {
    const auto words = [](const T& value) {
        std::array<std::uint64_t, 4> all{};
        std::size_t count = 0;
        Words(value, [&](std::uint64_t word) { all[count++] = word; });
        return all;
    };
    return words(mine) == words(theirs);
}
template <class T>
bool Same(const SceneVector<T>& mine, const SceneVector<T>& theirs) {
    return std::ranges::equal(mine, theirs, [](const T& a, const T& b) { return Same(a, b); });
}

}  // namespace

float Spread::Pick() const {
    return Random::Looks().Range(least, most);
}

void Spread::Read(const Json& json, const Reading& reading) {
    const Vec2 pair = FromJson<Vec2>(json, reading);
    *this = {pair.x, pair.y};
}

Json Spread::Write() const {
    return ToJson(std::array{least, most});
}

void ParticleStyle::Describe(Fields& fields) {
    FIELDS(pictures, animated, additive, life, radius, box, direction, speed, gravity, drag, size, growth, angle, spin,
           aligned, tints, colors);
}

bool ParticleStyle::IsSameAs(const ParticleStyle& other) const {
    return std::apply(
        [&](const auto&... mine) {
            return std::apply([&](const auto&... theirs) { return (Same(mine, theirs) && ...); }, Tied(other));
        },
        Tied(*this));
}

std::size_t ParticleStyle::Hash() const {
    std::size_t hash = 0;
    const auto mix = [&](std::uint64_t word) { hash = (hash ^ std::hash<std::uint64_t>()(word)) * 1099511628211u; };
    std::apply([&](const auto&... values) { (Words(values, mix), ...); }, Tied(*this));
    return hash;
}

ParticleCloud::~ParticleCloud() {
    if (_spilled != nullptr) SceneAllocator<Particle>().deallocate(_spilled, static_cast<std::size_t>(_room));
}

void ParticleCloud::Add(const Particle& particle) {
    if (_count == _room) {
        const int room = 2 * _room;
        Particle* const moved = SceneAllocator<Particle>().allocate(static_cast<std::size_t>(room));
        std::copy_n(InFlight(), _count, moved);
        if (_spilled != nullptr) SceneAllocator<Particle>().deallocate(_spilled, static_cast<std::size_t>(_room));
        _spilled = moved;
        _room = room;
    }
    InFlight()[_count++] = particle;
}

void ParticleCloud::Emit(const ParticleStyle& style, const Affine& emitter, int count) {
    const float scale = glm::length(emitter.xAxis);
    for (int i = 0; i < std::min(count, kMostParticles); ++i) {
        const float life = style.life.Pick();
        if (Count() >= kMostParticles || life <= 0) continue;
        const Vec2 inBox = style.box * Vec2{Random::Looks().Range(-0.5f, 0.5f), Random::Looks().Range(-0.5f, 0.5f)};
        const Vec2 inDisc = Random::Looks().InUnitCircle() * style.radius;
        const Vec2 heading = emitter.Vector(Direction(style.direction.Pick()));
        const Vec2 velocity = heading * style.speed.Pick();
        const float size = style.size.Pick() * scale;
        const float angle = style.angle.Pick() + (style.aligned ? AngleOf(heading) : 0);
        const float spin = style.spin.Pick();
        const float pictureLot = Random::Looks().Value();
        Add({.position = emitter.Point(inBox + inDisc),
             .heading = Heading(angle),
             .size = size,
             .age = 0,
             .life = life,
             .pictureLot = pictureLot,
             .tintLot = Random::Looks().Value(),
             .velocity = velocity,
             .angle = angle,
             .spin = spin,
             .scale = scale});
    }
}

void ParticleCloud::Advance(const ParticleStyle& style, float seconds) {
    if (_count == 0) return;
    // Without drag nothing is lost: the factor is then 1 to the bit, as `std::exp` would give it.
    const float kept = style.drag == 0 ? 1.f : std::exp(-style.drag * seconds);
    const Vec2 gravity = style.gravity;
    const bool curves = style.aligned && gravity != Vec2(0);
    // Those that live on close up in place as the others age.
    Particle* const first = InFlight();
    Particle* alive = first;
    for (Particle& particle : std::span(first, _count)) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gravity * (particle.scale * seconds);
        particle.position += particle.velocity * seconds;
        const float angle = curves ? AngleOf(particle.velocity) : particle.angle + particle.spin * seconds;
        if (particle.age >= particle.life) continue;
        if (std::bit_cast<std::uint32_t>(angle) != std::bit_cast<std::uint32_t>(particle.angle)) {
            particle.heading = Heading(angle);
        }
        particle.angle = angle;
        if (alive != &particle) *alive = particle;
        ++alive;
    }
    _count = static_cast<int>(alive - first);
}

void ParticleCloud::Draw(const ParticleStyle& style, Painter& painter, const Affine& space, const Color& tint) const {
    if (_count == 0 || style.pictures.empty()) return;
    const Listed pictures(style.pictures);
    const Listed growth(style.growth);
    const Listed colors(style.colors);
    const Listed tints(style.tints);
    const bool animated = style.animated;
    const bool additive = style.additive;
    // Each kind of cloud has a loop of its own, without the steps that its style does not ask for.
    WithFlags(
        [&](auto picks, auto grows, auto tinted) {
            // Most clouds show one picture, whose bounds are asked for once.
            const Picture* picture = picks ? nullptr : &pictures.First();
            Rect bounds = picks ? Rect() : picture->Bounds();
            Paint paint{.additive = additive};
            for (const Particle& particle : std::span(InFlight(), _count)) {
                const float t = std::max(particle.age / particle.life, 0.f);
                if constexpr (picks) {
                    const Picture& picked = pictures.ItemAt(animated ? t : particle.pictureLot);
                    if (&picked != picture) {
                        picture = &picked;
                        bounds = picked.Bounds();
                    }
                }
                // Without growth the factor would be 1, which leaves a size as it is; a colour times white is that
                // colour.
                float size = particle.size;
                if constexpr (grows) {
                    size = size * growth.At(t, [](float a, float b, float u) { return std::lerp(a, b, u); });
                }
                const Vec2 axis = particle.heading * (size / kArtUnitsPerCell);
                paint.color = colors.IsEmpty() ? tint : tint * colors.At(t, Mix);
                if constexpr (tinted) paint.color = paint.color * tints.ItemAt(particle.tintLot);
                painter.Draw(*picture, space * Affine{axis, {-axis.y, axis.x}, particle.position}, bounds, paint);
            }
        },
        style.pictures.size() > 1, !growth.IsEmpty(), !tints.IsEmpty());
}

}  // namespace redoubt
