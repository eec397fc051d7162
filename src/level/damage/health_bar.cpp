#include "level/damage/health_bar.h"

#include "base/numbers.h"
#include "engine/animation/ease.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace redoubt {
namespace {

constexpr float kSlideSeconds = 0.07f;

Rect AreaOf(const Picture& picture) {
    const Rect bounds = picture.Bounds();
    const Vec2 size = bounds.Size() / kArtUnitsPerCell;
    const Vec2 pivot = bounds.IsEmpty() ? Vec2(0.5f) : -bounds.min / bounds.Size();
    const Rect area{-pivot * size, -pivot * size + size};
    return {area.min, area.min + area.Size()};
}

}  // namespace

Color HealthColor(const std::vector<Color>& steps, float fraction) {
    if (steps.size() < 2) return steps.empty() ? Colors::kWhite : steps.front();
    const float place = Clamp01(fraction) * static_cast<float>(steps.size() - 1);
    const int step = std::min(FloorToInt(place), SizeOf(steps) - 2);
    return Mix(steps[step], steps[step + 1], place - static_cast<float>(step));
}

REGISTER_COMPONENT(HealthBar);

void HealthBar::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_back, _fill, _gloss, _fillStart, colors, colors2, colorforBack, Offset, IsDynamic);
}

void HealthBar::MeasurePictures() {
    _backArea = AreaOf(_back);
    _fillArea = AreaOf(_fill);
    _glossArea = AreaOf(_gloss);
}

void HealthBar::Init(Ref<Object> target, float maxHealth) {
    MeasurePictures();
    _target = target;
    _maxHealth = maxHealth;
    SetActive(false);
    Show();
    _from = _goal = 1;
    ShowFraction(1);
}

void HealthBar::UpdateBar(float health) {
    if (!_target) return;
    if (!Host().IsActive()) {
        if (IsDynamic) FixPos();
        SetActive(true);
    }
    _from = _shown;
    _goal = Clamp01(health / _maxHealth);
    _slideSeconds = 0;
}

void HealthBar::FixPos() {
    SetPosition(_target->Position() + Offset);
    Host().SetRotation(0);
}

void HealthBar::Hide() {
    _isHidden = true;
}

void HealthBar::Show() {
    _isHidden = false;
}

void HealthBar::LateUpdate() {
    if (IsDynamic && _target) FixPos();
    if (_shown == _goal) return;
    _slideSeconds += Time::Delta();
    const float progress = _slideSeconds / kSlideSeconds;
    ShowFraction(progress >= 1 ? _goal : glm::mix(_from, _goal, Eased(Ease::InOutSine, progress)));
}

void HealthBar::ShowFraction(float fraction) {
    _shown = fraction;
    _backColor = HealthColor(colorforBack, fraction);
    _fillColor = HealthColor(colors, fraction);
    _glossColor = HealthColor(colors2, fraction);
}

void HealthBar::Draw(Painter& painter, const View& view) const {
    if (_isHidden) return;
    const Affine& space = Host().Space();
    // The fill and its gloss shrink towards the fill's left end.
    const Affine back = view.toScreen * space, fill = view.toScreen * (space * Affine{{_shown, 0}, {0, 1}, _fillStart});
    painter.Draw(_back, back, _backArea, {view.Fade(_backColor)});
    painter.Draw(_fill, fill, _fillArea, {view.Fade(_fillColor)});
    painter.Draw(_gloss, fill, _glossArea, {view.Fade(_glossColor)});
}

}  // namespace redoubt
