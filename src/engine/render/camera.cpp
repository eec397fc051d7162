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

// The ripple, in shares of the distance from the middle of the screen to a corner.
constexpr float kRippleWidth = 0.25f;
constexpr float kRippleDepth = 0.035f;
constexpr Vec2 kRippleGrid{64, 36};

std::vector<Ref<Camera>>& MainCameras() {
    static auto& cameras = *new std::vector<Ref<Camera>>;
    return cameras;
}

/// Paints a picture over the whole canvas, bent by a ring that has gone `progress` of its way.
void DrawRippled(Painter& painter, const Picture& picture, float progress) {
    const Vec2 size = painter.Size();
    const auto corner = [&](float column, float row) {
        const Vec2 at = Vec2(column, row) / kRippleGrid, outwards = (at - 0.5f) * size / glm::length(size / 2.f);
        const float distance = glm::length(outwards);
        const float phase = (distance - std::lerp(-kRippleWidth, 1 + kRippleWidth, progress)) / kRippleWidth;
        if (std::abs(phase) >= 1 || distance == 0) return Painter::Corner{at * size, at};
        const float push = Direction(360 * phase).y * (1 - std::abs(phase)) * kRippleDepth;
        return Painter::Corner{at * size, glm::clamp(at + (at - 0.5f) * push / distance, 0.f, 1.f)};
    };
    for (int y = 0; y < kRippleGrid.y; ++y) {
        for (int x = 0; x < kRippleGrid.x; ++x) {
            painter.DrawQuad(picture, {}, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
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
    if (waveAge >= _waveSeconds) {
        // A texture the size of the screen: between waves, which come a minute or so apart, it need not be held.
        _waveCanvas = {};
        return;
    }

    const Vec2 pixels = glm::round(painter.Size() * painter.PixelsPerUnit());
    if (_waveCanvas.Size() != pixels) _waveCanvas = Picture::Canvas(RoundToInt(pixels.x), RoundToInt(pixels.y));
    Window::DrawTo(_waveCanvas, painter);
    painter.Begin(painter.Size(), painter.PixelsPerUnit());
    DrawRippled(painter, _waveCanvas, waveAge / _waveSeconds);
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
