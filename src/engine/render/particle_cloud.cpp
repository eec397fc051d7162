#include "engine/render/particle_cloud.h"

#include <bit>
#include <cstdint>

#include "base/fields.h"
#include "engine/render/painter.h"
#include "engine/scene/random.h"

namespace redoubt {
namespace {

/// The item in whose share of 0 to 1 `t` falls.
template <class T>
const T& ItemAt(const std::vector<T>& items, float t) {
    return items[std::min(static_cast<std::size_t>(t * static_cast<float>(items.size())), items.size() - 1)];
}

template <class T, class Blend>
T Along(const std::vector<T>& steps, float t, T otherwise, Blend blend) {
    if (steps.empty()) return otherwise;
    const float at = t * static_cast<float>(steps.size() - 1);
    // `t` is never negative, so the step is `at` rounded down, which a call to `std::floor` would work out again.
    const auto step = static_cast<std::size_t>(at);
    return step + 1 < steps.size() ? blend(steps[step], steps[step + 1], at - static_cast<float>(step)) : steps.back();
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

void ParticleCloud::Emit(const ParticleStyle& style, const Affine& emitter) {
    const float life = style.life.Pick();
    if (Count() >= kMostParticles || life <= 0) return;
    const Vec2 inBox = style.box * Vec2{Random::Looks().Range(-0.5f, 0.5f), Random::Looks().Range(-0.5f, 0.5f)};
    const Vec2 inDisc = Random::Looks().InUnitCircle() * style.radius;
    const Vec2 heading = emitter.Vector(Direction(style.direction.Pick()));
    _particles.push_back({.position = emitter.Point(inBox + inDisc),
                          .velocity = heading * style.speed.Pick(),
                          .life = life,
                          .size = style.size.Pick(),
                          .angle = style.angle.Pick() + (style.aligned ? AngleOf(heading) : 0),
                          .spin = style.spin.Pick(),
                          .scale = glm::length(emitter.xAxis),
                          .pictureLot = Random::Looks().Value(),
                          .tintLot = Random::Looks().Value()});
}

void ParticleCloud::Advance(const ParticleStyle& style, float seconds) {
    const float kept = std::exp(-style.drag * seconds);
    const bool curves = style.aligned && style.gravity != Vec2(0);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + style.gravity * (particle.scale * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle = curves ? AngleOf(particle.velocity) : particle.angle + particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleCloud::Draw(const ParticleStyle& style, Painter& painter, const Affine& space, const Color& tint) const {
    if (style.pictures.empty()) return;
    // Most clouds show one picture, whose bounds are asked for once.
    const Picture* last = nullptr;
    Rect bounds;
    for (const Particle& particle : _particles) {
        const float t = std::max(particle.age / particle.life, 0.f);
        const Picture& picture = ItemAt(style.pictures, style.animated ? t : particle.pictureLot);
        if (&picture != last) {
            last = &picture;
            bounds = picture.Bounds();
        }
        if (std::bit_cast<std::uint32_t>(particle.angle) != std::bit_cast<std::uint32_t>(particle.headingAngle)) {
            particle.headingAngle = particle.angle;
            particle.heading = Direction(particle.angle);
        }
        const float growth = Along(style.growth, t, 1.f, [](float a, float b, float u) { return std::lerp(a, b, u); });
        const Vec2 axis = particle.heading * (particle.size * particle.scale * growth / kArtUnitsPerCell);
        Color color = tint * Along(style.colors, t, Colors::kWhite, Mix);
        if (!style.tints.empty()) color = color * ItemAt(style.tints, particle.tintLot);
        painter.Draw(picture, space * Affine{axis, {-axis.y, axis.x}, particle.position}, bounds,
                     {.color = color, .additive = style.additive});
    }
}

}  // namespace redoubt
