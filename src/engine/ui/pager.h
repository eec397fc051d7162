#pragma once

#include "engine/ui/scroll_view.h"

namespace redoubt {

/// A sideways scroll view that always comes to rest with one page in the middle. The pages are the active children of
/// its content, which usually has a `PageRow`.
class Pager : public ScrollView {
public:
    /// A drag or a move has begun.
    Signal<> ChangeStarted;
    /// Another page is the current one; it may still be sliding in.
    Signal<int> PageChanged;
    /// It has come to rest on that page.
    Signal<int> ChangeEnded;

    Pager() { SetAxes(true, false); }

    void Describe(Fields& fields) override;
    void OnLaidOut() override;
    bool TakesDrag(Vec2 movement) override { return _swipe && ScrollView::TakesDrag(movement); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    int CurrentPage() const { return _page; }
    int PageCount() const;

    /// The page is the current one at once, and slides in. One that does not exist is ignored.
    void GoToPage(int page);
    void JumpToPage(int page);
    void NextPage() { GoToPage(_page + 1); }
    void PreviousPage() { GoToPage(_page - 1); }

protected:
    Rect Limits() const override;
    void Coast(float seconds) override;

private:
    Vec2 RestingPosition(int page) const;
    int NearestPage() const;
    /// The way the content moves to bring on a later page: left (-1) unless the pages run right to left.
    float Onward() const;
    void BeginChange();

    int _page = 0;
    bool _swipe = true;
    bool _changing = false;
};

}  // namespace redoubt
