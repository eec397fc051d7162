#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"

namespace redoubt {
class Lettering;
class Object;
}  // namespace redoubt

// What a player could see and touch in this frame. A *name* is an object's own, or a path such as "Dialog/Close" that
// adds as many of its ancestors as it takes; "Row[2]" is the third of several that fit, and "Levels/*" every child of
// Levels. Places are in screen units.
namespace redoubt::drive {

struct SeenControl {
    std::string name;
    std::string text;
    Rect rect;
    /// Where a tap reaches it.
    Vec2 point;
    Ref<Object> object;
};

/// Each under a name that `tap` takes for it.
std::vector<SeenControl> ReachableControls();

/// Where to tap for the control of that name, or else why there is no such place.
struct Aim {
    std::optional<Vec2> point;
    std::string obstacle;
};
Aim AimAt(std::string_view name);

/// Of the first object of that name that is active, in the window and not faded out.
std::optional<Rect> BoundsOfShown(std::string_view name);
std::optional<Vec2> CentreOfShown(std::string_view name);
/// The name of the picture that the first shown image of that name draws, if any is shown.
std::optional<std::string> PictureOfShown(std::string_view name);

struct ShownObject {
    std::string name;
    Rect bounds;
};
/// Of every object of that name that is shown.
std::vector<ShownObject> AllShown(std::string_view name);

/// Those that are running, hold a text and are shown.
std::vector<Ref<Lettering>> ShownLetterings(std::vector<Ref<Lettering>> letterings);

/// Without their tags.
std::vector<std::string> VisibleTexts();

/// Text that does not fit or is not finished, controls outside the window, and what lies over something else.
std::vector<std::string> Flaws();

}  // namespace redoubt::drive
