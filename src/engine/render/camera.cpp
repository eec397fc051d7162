#include "engine/render/camera.h"

#include "base/numbers.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/time.h"

namespace redoubt {
namespace {

/// How far a shake of magnitude 1 moves the view, as a share of its height.
constexpr float kShakeReach = 0.007f;
constexpr float kShakeDegreesPerRoughness = 900;

// The ripple: a band of light that runs from the middle of the screen out past its corners, measured in shares of the
// distance from the middle to a corner. It lies over the board and under the interface, and leaves the board as it is.
constexpr float kRippleHalfWidth = 0.08f;
constexpr float kRippleBrightness = 0.35f;
constexpr int kRippleSegments = 48;
constexpr Color kRippleLight{1, 0.93f, 0.72f, 1};

std::vector<Ref<Camera>>& MainCameras() {
    static auto& cameras = *new std::vector<Ref<Camera>>;
    return cameras;
}

/// Paints the band of light of a ripple that has gone `progress` of its way: it slows as it spreads, and widens and
/// fades until it has passed the corners.
void DrawRipple(Painter& painter, float progress) {
    const Vec2 middle = painter.Size() / 2.f;
    const float reach = glm::length(middle);
    const float spread = 1 - (1 - progress) * (1 - progress);
    const float crest = spread * (1 + kRippleHalfWidth) * reach;
    const float halfWidth = kRippleHalfWidth * reach * (0.4f + 0.6f * spread);
    const Color light = kRippleLight.WithAlpha(kRippleBrightness * (1 - progress));
    const Color clear = light.WithAlpha(0);
    // From the inner edge to the crest, and on to the outer edge.
    const float radii[] = {std::max(crest - halfWidth, 0.f), crest, crest + halfWidth};
    const Color shades[] = {clear, light, clear};
    const Paint glow{.additive = true};
    for (int i = 0; i < kRippleSegments; ++i) {
        const Vec2 from = Direction(360.f * static_cast<float>(i) / kRippleSegments);
        const Vec2 to = Direction(360.f * static_cast<float>(i + 1) / kRippleSegments);
        for (int band = 0; band < 2; ++band) {
            const auto corner = [&](Vec2 heading, int edge) {
                return Painter::Corner{.position = middle + heading * radii[edge], .color = shades[edge]};
            };
            painter.DrawQuad(Picture::White(), {},
                             {corner(from, band), corner(to, band), corner(to, band + 1), corner(from, band + 1)},
                             glow);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    return MainCameras().empty() ? nullptr : MainCameras().back();
}

void Camera::Describe(Fields& fields) {
    FIELDS(_size, _background, _main);
}

void Camera::OnActivated() {
    if (_main) MainCameras().emplace_back(this);
}

void Camera::OnDeactivated() {
    std::erase(MainCameras(), Ref<Camera>(this));
}

Affine Camera::ToScreen() const {
    return ToCanvas(Screen::Size());
}

Affine Camera::ToCanvas(Vec2 canvasSize) const {
    const float scale = _size > 0 ? canvasSize.y / (2 * _size) : 0;
    return {{scale, 0}, {0, scale}, canvasSize / 2.f - Position() * scale};
}

Rect Camera::VisibleArea() const {
    const Vec2 half(_size * Screen::Aspect(), _size);
    return {Position() - half, Position() + half};
}

float Camera::Tremor::Age() const {
    return static_cast<float>(Time::RealNow() - start);
}

Vec2 Camera::Tremor::Offset() const {
    const float age = Age();
    if (age >= fadeIn + fadeOut) return {0, 0};
    const float strength = age < fadeIn ? age / fadeIn : 1 - (age - fadeIn) / fadeOut;
    // Swings whose periods share no measure never seem to repeat.
    const float turn = age * roughness * kShakeDegreesPerRoughness;
    const Vec2 swing(Direction(turn).y + Direction(1.73f * turn).x / 2,
                     Direction(1.31f * turn).x + Direction(0.67f * turn).y / 2);
    return swing * (magnitude * strength * kShakeReach);
}

void Camera::Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
    std::erase_if(_tremors, [](const Tremor& tremor) { return tremor.Age() >= tremor.fadeIn + tremor.fadeOut; });
    _tremors.push_back({Time::RealNow(), magnitude, roughness, fadeIn, fadeOut});
}

void Camera::Wave(float seconds) {
    _waveStart = Time::RealNow();
    _waveSeconds = seconds;
}

void Camera::Draw(Painter& painter) const {
    DrawPlainly(painter);
    const auto waveAge = static_cast<float>(Time::RealNow() - _waveStart);
    if (waveAge < _waveSeconds) DrawRipple(painter, waveAge / _waveSeconds);
}

void Camera::DrawPlainly(Painter& painter) const {
    View view{ToCanvas(painter.Size())};
    for (const Tremor& tremor : _tremors) view.toScreen.origin += tremor.Offset() * painter.Size().y;
    painter.background = _background;
    PaintBoard(painter, view);
}

Picture Camera::Photograph(int width, int height) const {
    const Vec2 size(std::max(width, 1), std::max(height, 1));
    Painter painter;
    painter.Begin(size, 1);
    DrawPlainly(painter);
    return Picture::FromBitmap(Window::Capture(painter), {-size / 2.f, size / 2.f});
}

}  // namespace redoubt
