#include "engine/render/trail.h"

#include <algorithm>

#include "base/prefetch.h"
#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(Trail);

namespace {

/// The lines of memory that the marks reach into, at most 255: one more than they fill, as they seldom begin where a
/// line does.
template <class Marks>
std::uint8_t MarkLines(const Marks& marks) {
    const std::size_t bytes = marks.size() * sizeof(marks[0]);
    return static_cast<std::uint8_t>(std::min<std::size_t>(bytes / 64 + 2, 255));
}

}  // namespace

void Trail::Describe(Fields& fields) {
    Band::Describe(fields);
    FIELDS(_time, _step);
}

void Trail::OnDeactivated() {
    if (_lastUpdated == this) _lastUpdated = nullptr;
    if (_lastDrawn == this) _lastDrawn = nullptr;
    Clear();
}

void Trail::LateUpdate() {
    Prefetch(_marksUpdatedNext, _linesUpdatedNext);
    if (_lastUpdated != nullptr) {
        _lastUpdated->_marksUpdatedNext = _marks.data();
        _lastUpdated->_linesUpdatedNext = MarkLines(_marks);
    }
    _lastUpdated = this;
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
    if (_marks.size() > 2) {
        Mark& before = _marks.end()[-2];
        before.bend = BendBetween(_marks.back().left, before.left);
    }
}

void Trail::Draw(Painter& painter, const View& view) const {
    Prefetch(_marksDrawnNext, _linesDrawnNext);
    if (_lastDrawn != nullptr) {
        _lastDrawn->_marksDrawnNext = _marks.data();
        _lastDrawn->_linesDrawnNext = MarkLines(_marks);
    }
    _lastDrawn = this;
    if (_marks.empty() || _marks.back().age >= 1) return;
    const Profile profile(*this);
    const std::span<Rib> ribs = RibScratch(_marks.size() + 1);
    std::size_t count = 0;
    // Written field by field, as the scratch holds whatever was left there: an end is neither bent nor passed through.
    const auto addRib = [&](Vec2 position, float age, float distance) {
        Rib& rib = ribs[count++];
        const float share = std::min(age, 1.f);
        rib.centre = position;
        rib.halfWidth = profile.WidthAt(share) / 2;
        rib.color = profile.ColorAt(share);
        rib.distance = distance;
        rib.bend.isMitred = rib.isBent = rib.isPassedThrough = false;
    };
    const Vec2 head = Position();
    addRib(head, 0, 0);
    // The stretch between two marks that both lie where they were laid was measured as the later was laid, and the bend
    // between two such stretches too; those at the ends, from the object and to the spent mark, are measured anew.
    bool followed = false;
    for (std::size_t k = _marks.size(); k-- > 0;) {
        const Mark& mark = _marks[k];
        Rib& last = ribs[count - 1];
        const bool follows = count > 1 && mark.age <= 1 && _marks[k + 1].age <= 1;
        if (follows) {
            const Mark& newer = _marks[k + 1];
            last.left = newer.left;
            if (followed) {
                last.bend = newer.bend;
                last.isBent = true;
            }
            addRib(mark.position, mark.age, last.distance + newer.step);
            followed = true;
            continue;
        }
        Vec2 position = mark.position;
        if (mark.age > 1) {
            const Mark newer = k + 1 < _marks.size() ? _marks[k + 1] : Mark{head, 0};
            position = glm::mix(newer.position, mark.position, (1 - newer.age) / (mark.age - newer.age));
        }
        const float step = glm::distance(last.centre, position);
        if (!(step >= kShortestStep)) continue;
        last.left = LeftOf(last.centre, position);
        addRib(position, mark.age, last.distance + step);
        followed = false;
    }
    if (count < 2) return;
    BendRibs(ribs.first(count), false);
    StrokeStyle style = Style(view);
    style.offset += _laid + glm::distance(head, _marks.back().position);
    DrawRibs(painter, view.toScreen, ribs.first(count), style);
}

}  // namespace redoubt
