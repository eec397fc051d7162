/*
 * Turns a name or path into objects of the scene and tells which of them are seen, where they
 * stand and where a tap lands on them. Questions about sight go from `Named` through `IsShown` to
 * `ScreenBoundsOf`, while questions about taps go through `AimAtObject`, which gives either a
 * point or an obstacle. `ReachableControls` works the other way and gives each control a name that
 * `AimAt` can take. `Flaws` adds its own checks of texts and controls to those of overlaps and
 * impasses. The code here stores nothing between calls, so an answer holds for the moment it was
 * asked.
 */
#include "tools/drive/sight.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/lettering.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/mask.h"
#include "platform/ads/sandbox_ad.h"
#include "tools/drive/sight_impasses.h"
#include "tools/drive/sight_overlaps.h"

namespace redoubt::drive {
namespace {

using Objects = std::vector<Ref<Object>>;

constexpr float kFaintestAlpha = 0.02f;
/// How far a control may hang over the window's edge, in screen units.
constexpr float kOverhang = 2;

// Searches at every depth, so "Dialog/Close" also finds a Close several levels below Dialog. One
// top may lie inside another of the same name, and the count keeps an object below both from being
// listed twice, which would shift the indices in brackets.
Objects NamedBelow(const Objects& tops, std::string_view name) {
    Objects found;
    for (const Ref<Object>& top : tops) {
        for (const Ref<Object>& object : top->GetAllInChildren<Object>()) {
            if (object != top && object->Name() == name && std::ranges::count(found, object) == 0)
                found.push_back(object);
        }
    }
    return found;
}

Objects ChildrenOf(const Objects& parents) {
    Objects found;
    for (const Ref<Object>& parent : parents) {
        for (const Ref<Object>& child : parent->Children()) found.push_back(child);
    }
    return found;
}

/// The active objects that a name can mean, in the order of the scene.
Objects Named(std::string_view name) {
    // Both roots are starting points and are themselves never matched by a name, since
    // `NamedBelow` leaves out the tops.
    Objects found{Scene::Root(), Scene::Kept()};
    for (const std::string& step : Split(name, '/')) {
        if (step == "*") {
            found = ChildrenOf(found);
            continue;
        }
        // For "Row[2]" the bracket is at 3, so the name is "Row" and the index the one character
        // from position 4. Without a closing bracket the position is npos, and `substr` then takes
        // the whole step.
        const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string::npos;
        found = NamedBelow(found, step.substr(0, bracket));
        if (bracket == std::string::npos) continue;
        const int index = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
        // The index counts through all matches of the path so far, not afresh below each parent.
        // An index that is negative, too high or not a number leaves nothing, and the steps after
        // it then find nothing either.
        found = index >= 0 && index < SizeOf(found) ? Objects{found[index]} : Objects{};
    }
    return found;
}

/// An object of the board is a point.
Rect ScreenBoundsOf(const Object& object) {
    if (const Box* box = Box::On(object)) return box->ScreenBounds();
    // Without a main camera the object's position is taken as a screen position as it is.
    const Vec2 point = Camera::Main() ? Camera::Main()->WorldToScreen(object.Position()) : object.Position();
    // The point becomes a square one unit wide: (100, 50) gives (99.5, 49.5) to (100.5, 50.5),
    // with the point as its centre.
    return {point - 0.5f, point + 0.5f};
}

/// A screen's top object may have no size of its own, and is there all the same.
bool Meet(const Rect& a, const Rect& b) {
    const Vec2 overlap = a.Intersection(b).Size();
    // Zero counts as meeting, so rectangles that share just an edge meet too. This relies on
    // `Intersection` giving a negative size for those that lie apart.
    return overlap.x >= 0 && overlap.y >= 0;
}

// Multiplies the alphas from the object up to its root, so two groups at 0.1 each make 0.01, which
// is below the limit. A scale of zero on either axis, at any level, flattens the object and counts
// as faded out.
bool IsFadedOut(Ref<Object> object) {
    float alpha = 1;
    for (; object; object = object->Parent()) {
        if (const Ref<Fadable> group = object->Get<Fadable>()) alpha *= group->GetAlpha();
        if (object->LocalScale().x == 0 || object->LocalScale().y == 0) return true;
    }
    return alpha < kFaintestAlpha;
}

// Each mask around the object is held against its full bounds, and meeting it in part is enough.
// Whether something else is painted over the object plays no part here; that is for the tap checks
// to find.
bool IsShown(Ref<Object> object) {
    const Rect bounds = ScreenBoundsOf(*object);
    for (Ref<Object> above = object; above; above = above->Parent()) {
        if (above->Get<Mask>() && !Meet(bounds, ScreenBoundsOf(*above))) return false;
    }
    return Meet(bounds, Screen::Bounds()) && !IsFadedOut(object);
}

std::vector<std::string> TextsOf(std::vector<Ref<Lettering>> letterings) {
    std::vector<std::string> texts;
    for (const Ref<Lettering>& lettering : ShownLetterings(std::move(letterings)))
        texts.push_back(lettering->ShownText());
    return texts;
}

// The collider found at the object's position must belong to the object or to something inside it,
// the point must be in the window, and no interface object may lie there, or the tap would go to
// that instead.
Aim AimOnBoard(Object& object) {
    const Vec2 point = ScreenBoundsOf(object).Centre();
    const Ref<Collider> collider = Collider::TapTargetAt(object.Position());
    const bool reached = collider && collider->Host().IsWithin(object) && Screen::Bounds().Contains(point) &&
                         !Interface::ObjectAt(point);
    return reached ? Aim{point} : Aim{.obstacle = object.Path() + " is covered or out of view"};
}

// The checks run from the object's own state to what lies around it, so that the obstacle names
// the nearest cause: no running handler, then disabled, then covered or out of reach. A handler
// without a `Control` skips the second check.
Aim AimAtObject(Object& object) {
    const Ref<Component> handler = object.Get<PointerHandler>().As<Component>();
    if (!handler || !handler->IsRunning()) return {.obstacle = object.Path() + " takes no taps"};
    if (const Ref<Control> control = object.Get<Control>(); control && !control->CanBeUsed()) {
        return {.obstacle = object.Path() + " is disabled"};
    }
    if (!Box::On(object)) return AimOnBoard(object);
    if (const std::optional<Vec2> point = Interface::TapPointOf(object)) return {point};

    // The cover is looked up just for a shown object. At the centre of a hidden or masked one,
    // some unrelated object could be blamed.
    const Ref<Object> cover = IsShown(object) ? Interface::ObjectAt(ScreenBoundsOf(object).Centre()) : nullptr;
    return {.obstacle = object.Path() + (cover ? " is covered by " + cover->Path() : " is out of reach")};
}

/// Its own name, unless that could mean another of the controls too.
std::string NameAmong(Ref<Object> control, const Objects& controls) {
    const auto isUnique = [&](const auto& keyOf) { return std::ranges::count(controls, keyOf(control), keyOf) == 1; };
    const auto ownName = [](Ref<Object> object) { return object->Name(); };
    const auto withParent = [](Ref<Object> object) { return object->Parent()->Name() + "/" + object->Name(); };
    if (isUnique(ownName)) return ownName(control);
    // Being unique among the controls is not enough for a path, because `Named` searches at every
    // depth. If A holds a Close and also a B with its own Close, "A/Close" fits both, so the first
    // of them needs an index.
    if (isUnique(withParent) && Named(withParent(control)).size() == 1) return withParent(control);
    // The index is counted in the list that `Named` gives for the bare name, controls or not,
    // because `Named` will apply it to that same list. It holds as long as the scene keeps its
    // objects and their order.
    const Objects namesakes = Named(control->Name());
    return fmt::format("{}[{}]", control->Name(), std::ranges::find(namesakes, control) - namesakes.begin());
}

/// An advertisement covers the whole window, and the game stands still under it wherever its pieces were.
bool IsUnderAdvertisement(Object& control) {
    return SandboxAd::IsShowing() && !control.GetInParents<SandboxAd>();
}

/// What scrolls, or stands on the board, may well be outside.
bool IsOutsideWindow(Object& control) {
    if (Interface::IsOnBoard(control) || control.GetInParents<Mask>() || IsFadedOut(control) ||
        IsUnderAdvertisement(control))
        return false;
    // With an overhang of 2, a control whose left edge is at -1.5 passes and one at -3 does not.
    const Rect window{Vec2(-kOverhang), Screen::Size() + kOverhang};
    const Rect bounds = ScreenBoundsOf(control);
    // A backdrop larger than the window has both corners outside, yet leaves nothing out of view.
    const bool coversWindow = bounds.Contains({0, 0}) && bounds.Contains(Screen::Size());
    return !coversWindow && !(window.Contains(bounds.min) && window.Contains(bounds.max));
}

}  // namespace

std::vector<Ref<Lettering>> ShownLetterings(std::vector<Ref<Lettering>> letterings) {
    std::erase_if(letterings, [](Ref<Lettering> lettering) {
        const Ref<Component> label = lettering.As<Component>();
        return !label->IsRunning() || lettering->Text().empty() || !IsShown(label->Host());
    });
    return letterings;
}

std::vector<SeenControl> ReachableControls() {
    // All objects are gathered before the first is named, since `NameAmong` must compare each with
    // the whole list.
    Objects objects;
    for (const Ref<PointerHandler>& handler : Scene::FindAll<PointerHandler>()) {
        Object& object = handler.As<Component>()->Host();
        // Objects without a `Box` are left out of this list, though `AimAt` can still find those
        // on the board.
        if (Box::On(object) && AimAtObject(object).point) objects.push_back(object);
    }
    std::vector<SeenControl> controls;
    for (const Ref<Object>& object : objects) {
        // The point is read without a check because the first loop kept just the objects that had
        // one; nothing may change the scene between the two loops.
        controls.push_back({.name = NameAmong(object, objects),
                            .text = Join(TextsOf(object->GetAllInChildren<Lettering>()), " "),
                            .rect = ScreenBoundsOf(*object),
                            .point = *AimAtObject(*object).point,
                            .object = object});
    }
    return controls;
}

// The first object in scene order that a tap reaches wins, so covered or disabled namesakes before
// it do no harm. When all fail, their obstacles are joined, one for each object.
Aim AimAt(std::string_view name) {
    std::vector<std::string> obstacles;
    for (const Ref<Object>& object : Named(name)) {
        Aim aim = AimAtObject(*object);
        if (aim.point) return aim;
        obstacles.push_back(std::move(aim.obstacle));
    }
    return {.obstacle = obstacles.empty() ? fmt::format("nothing named {} is active", name) : Join(obstacles, "; ")};
}

std::optional<Rect> BoundsOfShown(std::string_view name) {
    const Objects named = Named(name);
    const auto shown = std::ranges::find_if(named, IsShown);
    return shown == named.end() ? std::nullopt : std::optional(ScreenBoundsOf(**shown));
}

std::vector<ShownObject> AllShown(std::string_view name) {
    std::vector<ShownObject> shown;
    for (const Ref<Object>& object : Named(name)) {
        if (IsShown(object)) shown.push_back({object->Name(), ScreenBoundsOf(*object)});
    }
    return shown;
}

std::optional<Vec2> CentreOfShown(std::string_view name) {
    const std::optional<Rect> bounds = BoundsOfShown(name);
    return bounds ? std::optional(bounds->Centre()) : std::nullopt;
}

std::optional<std::string> PictureOfShown(std::string_view name) {
    // Namesakes that hold no image are passed over, so a shown object of that name without one
    // does not end the search.
    for (const Ref<Object>& object : Named(name)) {
        if (const Ref<Image> image = object->Get<Image>(); image && IsShown(object)) return image->GetPicture().Name();
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    return TextsOf(Scene::FindAll<Lettering>());
}

std::vector<std::string> Flaws() {
    std::vector<std::string> flaws;
    for (const Ref<Lettering>& lettering : ShownLetterings(Scene::FindAll<Lettering>())) {
        for (const std::string& flaw : lettering->Flaws()) {
            flaws.push_back(fmt::format("{}: {}", lettering.As<Component>()->Host().Path(), flaw));
        }
    }
    for (const Ref<Control>& control : Scene::FindAll<Control>()) {
        // Disabled controls are let be, since no tap is expected to reach them.
        if (!control->CanBeUsed() || !IsOutsideWindow(control->Host())) continue;
        const Rect bounds = ScreenBoundsOf(control->Host());
        flaws.push_back(fmt::format("{}: it is outside the window, at ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})",
                                    control->Host().Path(), bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y));
    }
    // This adds nothing while a pointer is held.
    std::ranges::move(Overlaps(), std::back_inserter(flaws));
    // `Impasses` remembers the stuck screen between calls and counts its 600 frames from the call
    // that first saw it. A single call can therefore never report a dead end; `Flaws` has to be
    // asked again while the screen stays stuck.
    std::ranges::move(Impasses(), std::back_inserter(flaws));
    return flaws;
}

}  // namespace redoubt::drive
