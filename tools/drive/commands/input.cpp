/*
 * Turns script commands into taps, drags, wheel turns, keys and text. Control names, board
 * positions and pixels all become window points before the finger gets them. Hovering, the wheel,
 * keys and text are queued as input directly, and the finger then settles before the command ends.
 * Erasing is made up of key commands.
 */
#include "engine/input/input.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "level/board/empty_cell.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/finger.h"
#include "tools/drive/sight.h"

namespace redoubt::drive {
namespace {

Vec2 Pair(Arguments& arguments) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated: x and y could change places.
    const double x = arguments.Number();
    return Vec2(x, arguments.Number());
}

Vec2 InWindow(Vec2 point) {
    if (!Screen::Bounds().Contains(point)) Fail("That place is outside the window");
    return point;
}

Vec2 Pixel(Arguments& arguments) {
    return InWindow(Screen::FromPixel(Pair(arguments)));
}

// Fails with the obstacle in the message, so that a script's log tells why the control could not
// be tapped.
Vec2 PointOf(const std::string& name) {
    const Aim aim = AimAt(name);
    if (!aim.point) Fail("Cannot tap {}: {}", name, aim.obstacle);
    return *aim.point;
}

/// Like a player, it lets a control that is flying in slow down first; else the release could miss it.
Vec2 SteadyPointOf(const std::string& name) {
    constexpr int kMostFrames = 30;
    constexpr float kSteadyDistance = 4;
    Vec2 point = PointOf(name);
    for (int frame = 0; frame < kMostFrames; ++frame) {
        Driver::RunFrames(1);
        // The control is looked up again on each frame, so one that goes out of reach meanwhile
        // fails here. For x at 100, 80, 70 and 68, the moves are 20, 10 and 2, and the last ends
        // the wait.
        const Vec2 before = std::exchange(point, PointOf(name));
        if (glm::distance(before, point) < kSteadyDistance) break;
    }
    // A control that never slows down is tapped where it was last seen.
    return point;
}

Key KeyNamed(const std::string& name) {
    for (const Key key : ValuesOf<Key>()) {
        // Case does not matter for a key's full name, so "escape" finds Escape. A bare "7" finds
        // Digit7.
        if (EqualsIgnoringCase(NameOf(key), name) || NameOf(key) == "Digit" + name) return key;
    }
    Fail("There is no key \"{}\"", name);
}

const Command kTap("tap", "NAME", "presses and releases the control of that name", [](Arguments& arguments) {
    Driver::EnsureRunning();
    Finger::Tap(SteadyPointOf(arguments.Rest()));
});

/// A generated board has its build cells wherever chance puts them.
Vec2 BuildCell(Arguments& arguments) {
    const int index = arguments.Integer();
    // The index counts from zero: with five free cells, 0 to 4 are valid.
    if (!IsIndexOf(EmptyCell::AvailableEmpties, index)) Fail("There is no free build cell {}", index);
    return EmptyCell::AvailableEmpties[index]->Center();
}

const Command kTouch("touch", "X Y|cell N", "taps a position of the board, or the Nth free build cell of look's match",
                     [](Arguments& arguments) {
                         Driver::EnsureRunning();
                         if (!Camera::Main()) Fail("This scene has no board");
                         const Vec2 place = arguments.Accept("cell") ? BuildCell(arguments) : Pair(arguments);
                         Finger::Tap(InWindow(Camera::Main()->WorldToScreen(place)));
                     });

const Command kSweep("sweep", "X Y X Y", "drags from one position of the board to another", [](Arguments& arguments) {
    Driver::EnsureRunning();
    if (!Camera::Main()) Fail("This scene has no board");
    const Vec2 from = InWindow(Camera::Main()->WorldToScreen(Pair(arguments)));
    // Only the start must lie in the window; the drag may end outside it.
    Finger::Drag(from, Camera::Main()->WorldToScreen(Pair(arguments)));
});

const Command kClick("click", "X Y", "taps a pixel, counted from the top left", [](Arguments& arguments) {
    Driver::EnsureRunning();
    Finger::Tap(Pixel(arguments));
});

const Command kDrag("drag", "X Y X Y", "drags from one pixel to another", [](Arguments& arguments) {
    Driver::EnsureRunning();
    const Vec2 from = Pixel(arguments);
    // Here too, the end may lie outside the window.
    Finger::Drag(from, Screen::FromPixel(Pair(arguments)));
});

const Command kHover("hover", "NAME", "moves the pointer over that object, for the wheel", [](Arguments& arguments) {
    Driver::EnsureRunning();
    const std::string name = arguments.Rest();
    // Being shown is enough here, whereas a tap needs a point that can be aimed at.
    const std::optional<Vec2> centre = CentreOfShown(name);
    if (!centre) Fail("Nothing named {} is shown", name);
    Input::QueuePointerMove(*centre);
    Finger::Settle();
});

const Command kWheel("wheel", "N", "turns the wheel; positive is away from the player", [](Arguments& arguments) {
    Driver::EnsureRunning();
    Input::QueueWheel(static_cast<float>(arguments.Number()));
    Finger::Settle();
});

const Command kKey("key", "NAME", "presses a key, such as Escape or Control+Z", [](Arguments& arguments) {
    Driver::EnsureRunning();
    std::vector<Key> keys;
    // All names are looked up before a key goes down, so a misspelt one fails with no key left
    // held.
    for (const std::string& name : Split(arguments.Word(), '+')) keys.push_back(KeyNamed(name));
    // All keys go down before the first comes up: in Control+Z, Control is still held when Z is
    // pressed.
    for (const Key key : keys) Input::QueueKeyDown(key);
    for (const Key key : keys) Input::QueueKeyUp(key);
    Finger::Settle();
});

const Command kErase("erase", "N", "rubs out the last N characters of the field that has the focus",
                     [](Arguments& arguments) {
                         // Backspace removes what is before the cursor, so the cursor goes to the
                         // end first. With N at zero or below, nothing is rubbed out.
                         Command::Execute("key End");
                         for (int left = arguments.Integer(); left > 0; --left) Command::Execute("key Backspace");
                     });

const Command kType("type", "TEXT", "types into the field that has the focus", [](Arguments& arguments) {
    Driver::EnsureRunning();
    Input::QueueText(arguments.Rest());
    Finger::Settle();
});

}  // namespace
}  // namespace redoubt::drive
