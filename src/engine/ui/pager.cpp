/*
 * Brings the content to rest with the current page centred. Drags, wheel turns and calls pick a
 * page through GoToPage, which changes _page at once; while _changing is set, Coast glides the
 * content there, then clears the flag and emits ChangeEnded. A drag sets the flag as it begins, so
 * it ends in a glide even if the page stays the same.
 */
#include "engine/ui/pager.h"

#include "engine/ui/group.h"
#include "engine/ui/layout.h"

namespace redoubt {
namespace {

/// A drag that is this long or this fast turns the page, though the next one is not yet the nearest.
constexpr float kSwipeDistance = 120;
constexpr float kSwipeSpeed = 400;

}  // namespace

REGISTER_COMPONENT(Pager);

void Pager::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    FIELDS(_page, _swipe);
}

// At rest it follows its page exactly, however the window or the pages change.
void Pager::OnLaidOut() {
    // Placing the content first also records its present side, so the base class does not mirror
    // the new position.
    if (!_changing) SetContentPosition(RestingPosition(_page));
    ScrollView::OnLaidOut();
}

void Pager::OnDragBegin(const PointerEvent& event) {
    ScrollView::OnDragBegin(event);
    BeginChange();
}

void Pager::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    const float pulled = ContentPosition().x - RestingPosition(_page).x;
    const bool flung = std::abs(Velocity().x) > kSwipeSpeed;
    // A fling back towards the resting place does not count, however far the page was pulled.
    const bool swiped = flung ? Velocity().x * pulled > 0 : std::abs(pulled) > kSwipeDistance;
    const int nearest = NearestPage();
    // With pages running left to right Onward() is -1, so a pull of -150 asks for the next page.
    // Beyond either end GoToPage ignores the request, and the content glides back.
    GoToPage(nearest == _page && swiped ? _page + (pulled * Onward() > 0 ? 1 : -1) : nearest);
}

bool Pager::OnWheel(float notches) {
    if (!_swipe || !Group::AllowsUseOf(Host())) return false;
    // Notches that arrive during a change are taken but turn no further page.
    if (!_changing) GoToPage(_page + (notches < 0 ? 1 : -1));
    return true;
}

int Pager::PageCount() const {
    int count = 0;
    ForEachArranged(Content(), [&](Box&) { ++count; });
    return count;
}

void Pager::GoToPage(int page) {
    if (page < 0 || page >= PageCount()) return;
    _page = page;
    BeginChange();
    PageChanged.Emit(page);
}

void Pager::JumpToPage(int page) {
    GoToPage(page);
    Refresh();
    // The next Coast finds the content already there and ends the change.
    SetContentPosition(RestingPosition(_page));
}

Rect Pager::Limits() const {
    const Vec2 first = RestingPosition(0), last = RestingPosition(PageCount() - 1);
    // The first page has the greater x when pages run left to right and the smaller when they run
    // right to left.
    return {glm::min(first, last), glm::max(first, last)};
}

void Pager::Coast(float seconds) {
    if (!_changing || !Approach(RestingPosition(_page), seconds)) return;
    _changing = false;
    ChangeEnded.Emit(_page);
}

/// That of the last page, for one beyond it.
Vec2 Pager::RestingPosition(int page) const {
    Box* found = nullptr;
    ForEachArranged(Content(), [&](Box& box) {
        if (page-- >= 0) found = &box;
    });
    return found != nullptr ? Centring(found->Host()) : Vec2{};
}

float Pager::Onward() const {
    return PageCount() > 1 && RestingPosition(1).x > RestingPosition(0).x ? 1 : -1;
}

int Pager::NearestPage() const {
    const auto distance = [this](int page) { return glm::distance(RestingPosition(page), ContentPosition()); };
    int nearest = 0;
    for (int page = 1, count = PageCount(); page < count; ++page) {
        if (distance(page) < distance(nearest)) nearest = page;
    }
    return nearest;
}

void Pager::BeginChange() {
    if (!std::exchange(_changing, true)) ChangeStarted.Emit();
}

}  // namespace redoubt
