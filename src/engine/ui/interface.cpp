/*
 * Lays out and paints the running canvases, finds what a touch hits, and keeps the list of widgets
 * that are asked at each layout whether their content changed. Painting goes through a tree of
 * boxes from the first child to the last, and the search for a touch goes from the last to the
 * first, so what is painted on top is found first. Points on the board pass through the main
 * camera.
 */
#include "engine/ui/interface.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene.h"
#include "engine/text/translations.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace redoubt::Interface {
namespace {

Affine BoardToScreen() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ToScreen() : Affine{};
}

/// Null for a child that is not shown as a part of its parent.
Box* ShownChild(const Box& parent, int index) {
    Object& child = parent.Host().Child(index);
    if (!child.IsActiveInScene()) return nullptr;
    Box& box = Box::Of(child);
    const Canvas* canvas = box.Parts().canvas;
    // A running canvas inside another is in the list itself, so walking into it from here would
    // paint or search it twice.
    return canvas != nullptr && canvas->IsRunning() ? nullptr : &box;
}

// The context comes by value: what a widget does to tint or space reaches the children, but not
// the siblings.
void PaintBox(Box& box, PaintContext context, const Affine& toScreen) {
    context.space = toScreen * box.Host().Space();
    context.area = box.PlacedArea();
    const auto eachWidget = [&](auto hook) {
        for (Widget* widget : box.Parts().widgets) {
            if (widget->IsRunning()) Guarded(*widget, [&] { (widget->*hook)(context); });
        }
    };
    eachWidget(&Widget::BeginDraw);
    // A clear box skips its children too, yet `EndDraw` still follows each `BeginDraw` hook.
    if (context.tint.a > 0) {
        eachWidget(&Widget::Draw);
        for (const Drawable* drawable : box.Parts().drawables) {
            if (!drawable->IsRunning()) continue;
            Guarded(*drawable, [&] { drawable->Draw(context.painter, {toScreen, context.tint.a}); });
        }
        // A widget that moved the space, as a pressed button does, takes the children along.
        const Affine own = toScreen * box.Host().Space();
        const bool moved = own.xAxis != context.space.xAxis || own.origin != context.space.origin;
        const Affine below = moved ? context.space * box.Host().Space().Inverse() : toScreen;
        for (int i = 0; i < box.Host().ChildCount(); ++i) {
            if (Box* child = ShownChild(box, i)) PaintBox(*child, context, below);
        }
    }
    eachWidget(&Widget::EndDraw);
}

/// `point` is in the space that the canvas stands in.
Object* FrontmostAt(Box& box, Vec2 point) {
    const Affine& space = box.Host().Space();
    // An object scaled to nothing has no inverse to bring the point into its space.
    if (space.xAxis == Vec2{} || space.yAxis == Vec2{}) return nullptr;
    const Vec2 local = space.Inverse().Point(point);

    const auto& handlers = box.Parts().handlers;
    // A running handler takes touches over the whole box, even if no widget does.
    bool takes = box.PlacedArea().Contains(local) && std::ranges::any_of(handlers, &Component::IsRunning);
    for (Widget* widget : box.Parts().widgets) {
        const Touchable answer = widget->IsRunning() ? widget->TouchAt(local) : Touchable::Indifferent;
        // One such answer ends the search for the whole subtree, whatever the widgets before it
        // said.
        if (answer == Touchable::LetsThrough) return nullptr;
        takes |= answer == Touchable::Takes;
    }
    for (int i = box.Host().ChildCount() - 1; i >= 0; --i) {
        Box* child = ShownChild(box, i);
        if (Object* found = child != nullptr ? FrontmostAt(*child, point) : nullptr) return found;
    }
    return takes ? &box.Host() : nullptr;
}

Object* OnBoardAt(Vec2 point) {
    const auto depth = [](const BoardCanvas* canvas) { return std::pair(canvas->Layer().Height(), canvas->Order()); };
    const Vec2 onBoard = BoardToScreen().Inverse().Point(point);
    const BoardCanvas* front = nullptr;
    Object* frontmost = nullptr;
    for (const BoardCanvas* canvas : BoardCanvas::AllRunning()) {
        // Canvases of equal depth come by activation, and the later one replaces the earlier, so
        // only those strictly behind the best hit are skipped.
        if (front != nullptr && depth(canvas) < depth(front)) continue;
        if (Object* found = FrontmostAt(Box::Of(canvas->Host()), onBoard)) {
            front = canvas;
            frontmost = found;
        }
    }
    return frontmost;
}

// Climbs from the object hit to the nearest one with a handler, so a tap on a button's caption
// counts for the button, unless another handler lies between.
bool TapReaches(Vec2 point, const Object& object) {
    Ref<Object> at = Screen::Bounds().Contains(point) ? ObjectAt(point) : nullptr;
    while (at && at.Get() != &object && !at->Get<PointerHandler>()) at = at->Parent();
    return at.Get() == &object;
}

}  // namespace

Ref<Object> ObjectAt(Vec2 point) {
    for (const Canvas* canvas : Canvas::AllRunning() | std::views::reverse) {
        if (Object* found = FrontmostAt(Box::Of(canvas->Host()), point)) return found;
    }
    return OnBoardAt(point);
}

std::optional<Vec2> TapPointOf(Object& object) {
    // The middle is tried first: (0.5, 0.5), (0.15, 0.5), (0.85, 0.5), then the same three at
    // heights 0.15 and 0.85.
    constexpr float kShares[] = {0.5f, 0.15f, 0.85f};
    const Box* box = Box::On(object);
    if (box == nullptr || !object.IsActiveInScene()) return std::nullopt;
    const Rect bounds = BoundsIn(ToScreen(object), box->PlacedArea());
    for (const float y : kShares) {
        for (const float x : kShares) {
            if (const Vec2 point = PointIn(bounds, {x, y}); TapReaches(point, object)) return point;
        }
    }
    return std::nullopt;
}

std::vector<Ref<Control>> ReachableControls() {
    std::vector<Ref<Control>> controls = Scene::FindAll<Control>();
    // Use is checked first, because finding a tap point can take nine searches of the interface.
    std::erase_if(controls, [](Ref<Control> control) { return !control->CanBeUsed() || !TapPointOf(control->Host()); });
    return controls;
}

bool IsOnBoard(const Object& object) {
    return static_cast<bool>(object.GetInParents<BoardCanvas>());
}

Affine ToScreen(const Object& object) {
    return IsOnBoard(object) ? BoardToScreen() * object.Space() : object.Space();
}

void LayOut() {
    static Rect screen;
    static const Language* language = nullptr;
    const bool resized = std::exchange(screen, Screen::Bounds()) != screen;
    // The language is exchanged on the left of `||`, since behind a true `resized` it would be
    // skipped and the old one kept.
    if (std::exchange(language, &Translations::Current()) != language || resized) Box::MarkAllChanged();
    Widget::FindWhatChanged();
    const auto layOut = [](auto allRunning) {
        // The list is fetched anew at each step, so the index stays in range if laying out adds or
        // removes a canvas.
        for (size_t i = 0; i < allRunning().size(); ++i) {
            const Component& canvas = *allRunning()[i];
            Guarded(canvas, [&] { Box::Of(canvas.Host()).LayOutWhatChanged(); });
        }
    };
    layOut(&Canvas::AllRunning);
    layOut(&BoardCanvas::AllRunning);
}

void Paint(Painter& painter) {
    // Only screen canvases are painted here; a `BoardCanvas` calls `PaintTree` from its own
    // `Draw`.
    for (const Canvas* canvas : Canvas::AllRunning()) PaintTree(canvas->Host(), painter, {});
}

void PaintTree(Object& top, Painter& painter, const View& view) {
    PaintBox(Box::Of(top), {.painter = painter, .tint = view.Fade(Colors::kWhite)}, view.toScreen);
}

}  // namespace redoubt::Interface

namespace redoubt {

Widget::~Widget() {
    // The list holds plain pointers, so a widget must leave it before it dies.
    StopAsking();
}

void Widget::OnRunningChanged() {
    ContentHasChanged();
    if (!_asked) return;
    if (!IsRunning()) return StopAsking();
    // A widget remembers one place only, so a second entry could not be removed.
    if (_placeInAsked >= 0) return;
    _placeInAsked = static_cast<int>(askedEachLayOut.size());
    askedEachLayOut.push_back(this);
}

// Fills the gap with the last widget instead of shifting the rest: removing B from A, B, C, D
// leaves A, D, C. The moved widget must learn its new place, or its own removal would take out the
// wrong one.
void Widget::StopAsking() {
    const int place = std::exchange(_placeInAsked, -1);
    if (place < 0) return;
    Widget* moved = askedEachLayOut.back();
    askedEachLayOut.pop_back();
    if (moved == this) return;
    askedEachLayOut[place] = moved;
    moved->_placeInAsked = place;
}

void Widget::FindWhatChanged() {
    for (Widget* widget : askedEachLayOut) {
        if (widget->ContentChanged()) widget->ContentHasChanged();
    }
}

}  // namespace redoubt
