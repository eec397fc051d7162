#include "level/damage/health_bar.h"

#include "base/numbers.h"
#include "base/prefetch.h"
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
    if (_art && _art->back == _back && _art->fill == _fill && _art->gloss == _gloss) return;
    // Few templates make bars, and each makes many: the art of every bar that is alive is kept once.
    static std::vector<std::weak_ptr<const Art>> kept;
    std::erase_if(kept, [](const std::weak_ptr<const Art>& art) { return art.expired(); });
    for (const std::weak_ptr<const Art>& each : kept) {
        std::shared_ptr<const Art> art = each.lock();
        if (art->back == _back && art->fill == _fill && art->gloss == _gloss) {
            _art = std::move(art);
            return;
        }
    }
    _art = std::make_shared<const Art>(Art{_back, _fill, _gloss, AreaOf(_back), AreaOf(_fill), AreaOf(_gloss)});
    kept.push_back(_art);
}

void HealthBar::Init(Ref<Object> target, float maxHealth) {
    MeasurePictures();
    _target = target;
    _followed = IsDynamic && target && target.Get() == Host().Parent().Get() ? target.Get() : nullptr;
    _maxHealth = maxHealth;
    SetActive(false);
    Show();
    _from = _goal = 1;
    ShowFraction(1);
    SetAsideIfIdle();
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
    SetAsideIfIdle();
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
    if (IsDynamic && _followed == nullptr && _target) FixPos();
    if (_shown == _goal) return;
    _slideSeconds += Time::Delta();
    const float progress = _slideSeconds / kSlideSeconds;
    ShowFraction(progress >= 1 ? _goal : glm::mix(_from, _goal, Eased(Ease::InOutSine, progress)));
    SetAsideIfIdle();
}

void HealthBar::SetAsideIfIdle() {
    // A dynamic bar that does not follow its parent moves in every late update.
    SetLateUpdateAside(_shown == _goal && (!IsDynamic || _followed != nullptr));
}

void HealthBar::ShowFraction(float fraction) {
    _shown = fraction;
    _backColor = HealthColor(colorforBack, fraction);
    _fillColor = HealthColor(colors, fraction);
    _glossColor = HealthColor(colors2, fraction);
}

Affine HealthBar::SpaceAboveParent() const {
    // The same steps as `FixPos` and then the object's space, to the bit: the target's position with the offset, taken
    // back into the parent's space, and a turn that undoes the parent's.
    const Object& bar = Host();
    const Affine& parent = _followed->Space();
    const Vec2 at = parent.Inverse().Point(parent.origin + Offset) - bar.Origin();
    const float degrees = 0 - _followed->Rotation();
    const Vec2 facing = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return parent * Object::LocalSpaceOf(bar.Origin(), at, facing, bar.LocalScale());
}

void HealthBar::Draw(Painter& painter, const View& view) const {
    if (_isHidden) return;
    // The parent's lines and the rest of this bar's are asked for at once: a frame has read neither since the updates.
    if (_followed != nullptr) Prefetch(_followed, Object::kPlacementLines);
    Prefetch(&_fillStart);
    Prefetch(&_art);
    const Affine space = _followed != nullptr ? SpaceAboveParent() : Host().Space();
    // The fill and its gloss shrink towards the fill's left end.
    const Affine back = view.toScreen * space, fill = view.toScreen * (space * Affine{{_shown, 0}, {0, 1}, _fillStart});
    const Art& art = *_art;
    painter.Draw(art.back, back, art.backArea, {view.Fade(_backColor)});
    painter.Draw(art.fill, fill, art.fillArea, {view.Fade(_fillColor)});
    painter.Draw(art.gloss, fill, art.glossArea, {view.Fade(_glossColor)});
}

}  // namespace redoubt
