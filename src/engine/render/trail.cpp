#include "engine/render/trail.h"

#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(Trail);

void Trail::Describe(Fields& fields) {
    Band::Describe(fields);
    FIELDS(_time, _step);
}

void Trail::LateUpdate() {
    if (_time <= 0) return Clear();
    for (Mark& mark : _marks) mark.age += Time::Delta() / _time;
    // One spent mark is kept, towards which the tail shrinks smoothly.
    const auto firstLive = std::ranges::find_if(_marks, [](const Mark& mark) { return mark.age < 1; });
    if (firstLive != _marks.begin()) _marks.erase(_marks.begin(), firstLive - 1);

    const float moved = _marks.empty() ? _step : glm::distance(_marks.back().position, Position());
    if (moved < _step) return;
    _marks.push_back({Position(), 0});
    _laid += moved;
}

void Trail::Draw(Painter& painter, const View& view) const {
    if (_marks.empty() || _marks.back().age >= 1) return;
    std::vector<StrokePoint>& stroke = Scratch();
    Mark newer{Position(), 0};
    stroke.push_back(PointAt(newer.position, 0));
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); newer = *mark++) {
        const float kept = mark->age > 1 ? (1 - newer.age) / (mark->age - newer.age) : 1;
        stroke.push_back(PointAt(glm::mix(newer.position, mark->position, kept), std::min(mark->age, 1.f)));
    }
    StrokeStyle style = Style(view);
    style.offset += _laid + glm::distance(Position(), _marks.back().position);
    DrawStroke(painter, view.toScreen, stroke, style);
}

}  // namespace redoubt
