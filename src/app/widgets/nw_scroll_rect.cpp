#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"

namespace redoubt {
namespace {

/// A scroll view that does not give at all while its content fits, and comes to rest exactly at its start.
class NWScrollRect : public ScrollView {
    static constexpr float kRestingDistance = 0.01f;

    static bool IsNearStart(Vec2 position) {
        return std::abs(position.x) <= kRestingDistance && std::abs(position.y) <= kRestingDistance;
    }

    bool ContentFits() const { return GetScrollbar() && !GetScrollbar()->Host().IsActive(); }

    void SetContentPosition(Vec2 position) override {
        const bool rests = ContentFits() || (IsNearStart(position) && IsNearStart(ContentPosition()));
        ScrollView::SetContentPosition(rests ? Vec2{} : position);
    }

    void SetNormalizedPosition(float share, int axis) override {
        if (!ContentFits()) ScrollView::SetNormalizedPosition(share, axis);
    }
};

REGISTER_COMPONENT(NWScrollRect);

}  // namespace
}  // namespace redoubt
