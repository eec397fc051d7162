/*
 * Keeps one list of running canvases per kind, which the interface code walks to lay out, paint
 * and search for touches. Activation adds a canvas and deactivation removes it.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/box.h"
#include "engine/ui/interface.h"

namespace redoubt {
namespace {

template <class Kind>
std::vector<Kind*>& Running() {
    // The vector is never freed, so it stays valid for canvases that go while the program exits.
    static auto& running = *new std::vector<Kind*>;
    return running;
}

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(BoardCanvas);

std::span<Canvas* const> Canvas::AllRunning() {
    return Running<Canvas>();
}

void Canvas::Describe(Fields& fields) {
    FIELDS(_order);
}

void Canvas::OnCreated() {
    Box::Of(Host());
}

void Canvas::OnActivated() {
    std::vector<Canvas*>& running = Running<Canvas>();
    // A newcomer goes behind its equals: order 5 put into 0, 5, 9 lands just before the 9.
    running.insert(std::ranges::upper_bound(running, _order, {}, &Canvas::Order), this);
}

void Canvas::OnDeactivated() {
    std::erase(Running<Canvas>(), this);
}

void Canvas::SetOrder(int order) {
    if (std::exchange(_order, order) == order || !IsRunning()) return;
    // Leaving and entering again keeps the list sorted after the order has changed.
    OnDeactivated();
    OnActivated();
}

std::span<BoardCanvas* const> BoardCanvas::AllRunning() {
    return Running<BoardCanvas>();
}

void BoardCanvas::OnCreated() {
    Box::Of(Host());
}

void BoardCanvas::OnActivated() {
    Running<BoardCanvas>().push_back(this);
}

void BoardCanvas::OnDeactivated() {
    std::erase(Running<BoardCanvas>(), this);
}

void BoardCanvas::Draw(Painter& painter, const View& view) const {
    Interface::PaintTree(Host(), painter, view);
}

}  // namespace redoubt
