#include "tools/drive/sight_overlaps.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/core.h>

#include "app/screens/ui_manager.h"
#include "app/screens/ui_screen.h"
#include "editor/shell/sliding_panel.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/shade.h"

namespace redoubt::drive {
namespace {

/// Letters touch at their anti-aliased edges and pictures have soft rims: less than this, in screen units, is no
/// overlap that a player would see.
constexpr float kSlack = 3;
constexpr float kFaintest = 0.02f;
/// A plate at least this opaque hides what lies below it, as a dialog's dimmed backdrop does.
constexpr float kCovering = 0.5f;
/// Fainter than this, a text, picture or control is fading in or out, as a screen that gives way to another does,
/// and is let be.
constexpr float kJudged = 0.5f;

/// One object of the interface, in the order in which it is painted, with the parts that count here.
struct Painted {
    Object* object = nullptr;
    int canvas = 0;
    int order = 0;
    float alpha = 1;
    /// In screen units, cut by the masks around it.
    Rect bounds;
    Rect clip;
    /// How opaque its own picture is seen, or 0 if it has none.
    float opacity = 0;
    bool masks = false;
    const Control* control = nullptr;
    const Label* label = nullptr;
};

struct Text {
    const Painted* at;
    const Label* label;
    std::vector<Rect> ink;
    Rect extent;
};

/// One of two things that may overlap.
struct Party {
    const Painted* at;
    Rect extent;
};

/// A picture that is seen, or a control that draws one.
struct Plate {
    const Painted* at;
    Rect area;
};

Rect Union(const Rect& a, const Rect& b) {
    return a.IsEmpty() ? b : b.IsEmpty() ? a : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 size = a.Intersection(b).Size();
    return size.x > kSlack && size.y > kSlack;
}

std::string Place(const Rect& area) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", area.min.x, area.min.y, area.max.x, area.max.y);
}

bool Related(const Object& a, const Object& b) {
    return a.IsWithin(b) || b.IsWithin(a);
}

/// The screen, the panel sliding in over one, or the toast that it belongs to: each lies over what was there before on
/// purpose.
const Object* ScreenOf(const Object& object) {
    const Ref<Object> toasts = UIManager::Instance ? UIManager::GetScreenParent(ScreenLocationTypes::Toast) : nullptr;
    for (const Object* above = &object; above != nullptr; above = above->Parent().Get()) {
        if (above->Get<UIScreen>() || above->Get<SlidingPanel>() || above == toasts.Get()) return above;
    }
    return nullptr;
}

bool CoversScreen(const Rect& area) {
    return area.Contains(Screen::Bounds().min + kSlack) && area.Contains(Screen::Bounds().max - kSlack);
}

class Scan {
public:
    Scan() {
        const std::span<Canvas* const> canvases = Canvas::AllRunning();
        for (int canvas = 0; canvas < static_cast<int>(canvases.size()); ++canvas)
            Visit(canvases[canvas]->Host(), canvas, 1, Screen::Bounds());
        for (const Painted& painted : _painted) {
            _index.emplace(painted.object, &painted);
            Sort(painted);
        }
    }

    std::vector<std::string> Flaws() const {
        std::vector<std::string> flaws;
        for (size_t i = 0; i < _texts.size(); ++i) {
            for (size_t j = i + 1; j < _texts.size(); ++j) TextOverText(_texts[i], _texts[j], flaws);
            for (const Plate& control : _controls) TextOverControl(_texts[i], control, flaws);
            Spill(*_texts[i].at, _texts[i].extent, "\"" + _texts[i].label->ShownText() + "\"", flaws);
        }
        for (const Plate& picture : _pictures) {
            if (IsLaidOut(*picture.at->object)) Spill(*picture.at, picture.area, "", flaws);
        }
        return flaws;
    }

private:
    void Visit(Object& object, int canvas, float alpha, Rect clip) {
        Box* box = Box::On(object);
        if (box == nullptr || !object.IsActiveInScene()) return;
        if (object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
        Painted painted{.object = &object, .canvas = canvas, .order = static_cast<int>(_painted.size())};
        const float seen = ReadParts(*box, painted, alpha);
        if (alpha < kFaintest) return;
        // As last laid out: working it out afresh, as `ScreenBounds` does, costs this check most of its time.
        const Rect bounds = BoundsIn(Interface::ToScreen(object), box->PlacedArea());
        if (painted.masks) clip = clip.Intersection(bounds);
        if (clip.IsEmpty()) return;

        painted.alpha = alpha;
        painted.opacity = alpha * seen;
        painted.bounds = bounds.Intersection(clip);
        painted.clip = clip;
        _painted.push_back(painted);
        for (int i = 0; i < object.ChildCount(); ++i) {
            Object& child = object.Child(i);
            Box* childBox = Box::On(child);
            const Canvas* own = childBox != nullptr ? childBox->Parts().canvas : nullptr;
            if (own == nullptr || !own->IsRunning()) Visit(child, canvas, alpha, clip);
        }
    }

    /// Notes what of the object's own parts counts here, and how faint its groups make it; gives how opaque its own
    /// picture is.
    static float ReadParts(Box& box, Painted& painted, float& alpha) {
        float seen = 0;
        for (Widget* widget : box.Parts().widgets) {
            if (!widget->IsRunning()) continue;
            if (const auto* group = dynamic_cast<const Group*>(widget)) alpha *= group->GetAlpha();
            if (dynamic_cast<const Mask*>(widget) != nullptr) painted.masks = true;
            if (const auto* shade = dynamic_cast<const Shade*>(widget)) seen = std::max(seen, shade->GetColor().a);
            if (const auto* image = dynamic_cast<const Image*>(widget); image && image->GetPicture())
                seen = std::max(seen, image->GetColor().a);
            if (const auto* control = dynamic_cast<const Control*>(widget)) painted.control = control;
            if (const auto* label = dynamic_cast<const Label*>(widget)) painted.label = label;
        }
        return seen;
    }

    void Sort(const Painted& painted) {
        if (painted.opacity >= kCovering && !painted.bounds.IsEmpty()) _covers.push_back({&painted, painted.bounds});
        if (painted.control != nullptr && painted.alpha >= kJudged && Draws(*painted.object) &&
            !CoversScreen(painted.bounds))
            _controls.push_back({&painted, painted.bounds});

        const Label* label = painted.label;
        if (label && !label->Text().empty() && painted.alpha * label->GetColor().a >= kJudged) {
            Text text{&painted, label, {}, {}};
            const Affine space = Interface::ToScreen(*painted.object);
            for (const Rect& ink : label->InkAreas()) {
                const Rect seen = BoundsIn(space, ink).Intersection(painted.clip);
                if (seen.IsEmpty()) continue;
                text.ink.push_back(seen);
                text.extent = Union(text.extent, seen);
            }
            if (!text.ink.empty()) _texts.push_back(std::move(text));
        } else if (painted.opacity >= kJudged && !painted.bounds.IsEmpty()) {
            _pictures.push_back({&painted, painted.bounds});
        }
    }

    /// A picture that is set by hand on its card's edge, as an icon on a corner or the tail below a tip, hangs over it
    /// on purpose; an icon or card that a row or column has placed has been crowded out.
    static bool IsLaidOut(const Object& object) {
        const Box* box = Box::On(object);
        const Ref<Layout> layout = object.Parent() ? object.Parent()->Get<Layout>() : nullptr;
        return box != nullptr && !box->IsFree() && layout && layout->IsRunning();
    }

    /// Whether a text stands beside a control as its countdown or price tag does, and so may lie across its edge: the
    /// two share a parent that is not a whole screen, and the text's side of it holds no control of its own.
    static bool Beside(const Object& text, const Object& control) {
        const Ref<Object> place = control.Parent();
        if (!place || !text.IsWithin(*place) || place->Get<UIScreen>() || place->Get<Canvas>()) return false;
        const Object* side = &text;
        while (side->Parent() != place) side = side->Parent().Get();
        return side->GetAllInChildren<Control>().empty();
    }

    /// A control that shows nothing, as a hot spot over a card, is the card's own.
    static bool Draws(const Object& control) {
        return std::ranges::any_of(control.GetAllInChildren<Image>(),
                                   [](const Ref<Image>& image) { return image->IsRunning() && image->GetPicture(); });
    }

    /// Whether an opaque plate over all of `area` keeps one of the two out of sight there. One painted after both hides
    /// them both. One painted between them hides the first, and so is meant, unless it is the card or plate that holds
    /// the second, on the same screen or sliding panel, and leaves part of the first showing: then it lies over what
    /// can no longer be read or reached. Pages stacked on one another hide the lower ones whole.
    bool Parted(const Party& a, const Party& b, const Rect& area) const {
        const bool aFirst = a.at->order < b.at->order;
        const Party& first = aFirst ? a : b;
        const Party& last = aFirst ? b : a;
        const bool oneScreen = ScreenOf(*a.at->object) == ScreenOf(*b.at->object);
        return std::ranges::any_of(_covers, [&](const Plate& cover) {
            const Object& plate = *cover.at->object;
            if (cover.at->order <= first.at->order || plate.IsWithin(*first.at->object)) return false;
            if (!cover.area.Contains(area.min) || !cover.area.Contains(area.max)) return false;
            if (cover.at->order > last.at->order || !last.at->object->IsWithin(plate)) return true;
            return !oneScreen || (cover.area.Contains(first.extent.min) && cover.area.Contains(first.extent.max));
        });
    }

    /// Where the ink of a text meets `other`, unless that is no more than slivers.
    static std::optional<Rect> Meeting(const Text& text, const std::vector<Rect>& other) {
        Rect meeting;
        for (const Rect& ink : text.ink) {
            for (const Rect& rect : other) {
                if (Overlap(ink, rect)) meeting = Union(meeting, ink.Intersection(rect));
            }
        }
        return meeting.IsEmpty() ? std::nullopt : std::optional(meeting);
    }

    void TextOverText(const Text& a, const Text& b, std::vector<std::string>& flaws) const {
        if (a.at->canvas != b.at->canvas || !Overlap(a.extent, b.extent) || Related(*a.at->object, *b.at->object))
            return;
        const std::optional<Rect> meeting = Meeting(a, b.ink);
        if (!meeting || Parted({a.at, a.extent}, {b.at, b.extent}, *meeting)) return;
        flaws.push_back(fmt::format("{}: \"{}\" lies over \"{}\" of {}, at {}", a.at->object->Path(),
                                    a.label->ShownText(), b.label->ShownText(), b.at->object->Path(), Place(*meeting)));
    }

    void TextOverControl(const Text& text, const Plate& control, std::vector<std::string>& flaws) const {
        if (text.at->canvas != control.at->canvas || !Overlap(text.extent, control.area) ||
            Related(*text.at->object, *control.at->object) || Beside(*text.at->object, *control.at->object))
            return;
        const std::optional<Rect> meeting = Meeting(text, {control.area});
        if (!meeting || Parted({text.at, text.extent}, {control.at, control.area}, *meeting)) return;
        // Where the control stands is named as well, so that one passing by changes the flaw from check to check.
        flaws.push_back(fmt::format("{}: \"{}\" lies over the control {}, at {}; the control stands at {}",
                                    text.at->object->Path(), text.label->ShownText(), control.at->object->Path(),
                                    Place(*meeting), Place(control.area)));
    }

    /// The nearest picture around it that frames it, unless a mask or a canvas comes first.
    const Painted* Holder(const Painted& painted) const {
        for (Ref<Object> above = painted.object->Parent(); above; above = above->Parent()) {
            const auto found = _index.find(above.Get());
            if (found == _index.end() || found->second->canvas != painted.canvas) return nullptr;
            if (found->second->masks || CoversScreen(found->second->bounds)) return nullptr;
            if (found->second->opacity >= kCovering) return found->second;
        }
        return nullptr;
    }

    void Spill(const Painted& painted, const Rect& area, const std::string& what,
               std::vector<std::string>& flaws) const {
        const Painted* holder = Holder(painted);
        if (holder == nullptr) return;
        const Rect& card = holder->bounds;
        const float left = card.min.x - area.min.x;
        const float right = area.max.x - card.max.x;
        const float below = card.min.y - area.min.y;
        const float above = area.max.y - card.max.y;
        const float most = std::max({left, right, below, above});
        if (most <= kSlack) return;
        const char* side = most == left ? "left" : most == right ? "right" : most == below ? "bottom" : "top";
        flaws.push_back(fmt::format("{}: {}{}runs {:.0f} past the {} of {}, at {}", painted.object->Path(), what,
                                    what.empty() ? "" : " ", most, side, holder->object->Path(), Place(area)));
    }

    /// Complete before anything points into it.
    std::vector<Painted> _painted;
    std::unordered_map<const Object*, const Painted*> _index;
    std::vector<Text> _texts;
    std::vector<Plate> _covers;
    std::vector<Plate> _controls;
    std::vector<Plate> _pictures;
};

}  // namespace

std::vector<std::string> Overlaps() {
    // What a finger holds, such as a page half dragged under the side buttons, is where the player put it.
    if (Input::PointerIsHeld()) return {};
    return Scan().Flaws();
}

}  // namespace redoubt::drive
