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
    const float aging = Time::Delta() / _time;
    for (Mark& mark : _marks) mark.age += aging;
    // One spent mark is kept, towards which the tail shrinks smoothly.
    const auto firstLive = std::ranges::find_if(_marks, [](const Mark& mark) { return mark.age < 1; });
    if (firstLive != _marks.begin()) _marks.erase(_marks.begin(), firstLive - 1);

    const Vec2 here = Position();
    if (_marks.empty()) {
        _marks.push_back({here, 0});
        _laid += _step;
        return;
    }
    // Marks that would count as one rib are not laid, so that each stretch between two is drawn.
    const float moved = glm::distance(_marks.back().position, here);
    if (!(moved >= std::max(_step, kShortestStep))) return;
    _marks.push_back({here, 0, moved, LeftOf(here, _marks.back().position)});
    _laid += moved;
}

void Trail::Draw(Painter& painter, const View& view) const {
    if (_marks.empty() || _marks.back().age >= 1) return;
    const auto ribAt = [this](Vec2 position, float age, float distance) {
        const StrokePoint point = PointAt(position, std::min(age, 1.f));
        return Rib{position, point.width / 2, point.color, distance};
    };
    std::vector<Rib>& ribs = RibScratch();
    const Vec2 head = Position();
    ribs.push_back(ribAt(head, 0, 0));
    // The stretch between two marks that both lie where they were laid was measured as the later was laid; those at the
    // ends, from the object and to the spent mark, are measured anew.
    for (std::size_t k = _marks.size(); k-- > 0;) {
        const Mark& mark = _marks[k];
        Vec2 position = mark.position;
        if (mark.age > 1) {
            const Mark newer = k + 1 < _marks.size() ? _marks[k + 1] : Mark{head, 0};
            position = glm::mix(newer.position, mark.position, (1 - newer.age) / (mark.age - newer.age));
        }
        Rib& last = ribs.back();
        const bool follows = ribs.size() > 1 && mark.age <= 1 && _marks[k + 1].age <= 1;
        const float step = follows ? _marks[k + 1].step : glm::distance(last.centre, position);
        if (!(step >= kShortestStep)) continue;
        last.left = follows ? _marks[k + 1].left : LeftOf(last.centre, position);
        const float distance = last.distance + step;
        ribs.push_back(ribAt(position, mark.age, distance));
    }
    if (ribs.size() < 2) return;
    BendRibs(ribs, false);
    StrokeStyle style = Style(view);
    style.offset += _laid + glm::distance(head, _marks.back().position);
    DrawRibs(painter, view.toScreen, ribs, style);
}

}  // namespace redoubt
