/*
 * Turns SDL's events into the engine's input queue, focus signal, screen size and quit request.
 * TakeWindowEvents drains SDL's queue and Take sends each event to the code for its kind, ignoring
 * the other types. Whether the window can be seen is remembered here between frames, so that the
 * main loop can skip drawing.
 */
#include "main/window_events.h"

#include <SDL.h>

#include "base/strings.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/guarded.h"
#include "platform/settings.h"

namespace redoubt {
namespace {

bool windowSeen = true;

// The answer is empty if the name matches no Key. The letter on the A key of a Persian layout has
// the symbol 0x634, which is above SDLK_DELETE and lacks the scancode bit, so it goes by its place
// and becomes A. F1 has that bit and goes by its key name.
std::optional<Key> KeyOf(const SDL_Keysym& pressed) {
    // A Persian layout has no Latin letters, so there the key's place on the keyboard decides.
    const std::string name = pressed.sym > SDLK_DELETE && !(pressed.sym & SDLK_SCANCODE_MASK)
                                 ? SDL_GetScancodeName(pressed.scancode)
                                 : SDL_GetKeyName(pressed.sym);
    switch (pressed.sym) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_PLUS:
        // SDL reports the unshifted symbol, so on a US layout the plus key arrives as equals.
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::Minus;
        // The digit 7 is looked up as Digit7, since an enum name cannot begin with a digit.
        default: return ParseEnum<Key>(name.size() == 1 && IsDigit(name[0]) ? "Digit" + name : name);
    }
}

void TakeKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym);
    // A held back key must not close one screen after another.
    if (!key || (event.repeat && key == Key::Escape)) return;
    // Repeats of the other keys do get here and are queued as further key downs.
    event.state == SDL_PRESSED ? Input::QueueKeyDown(*key) : Input::QueueKeyUp(*key);
}

void TakeButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = Screen::FromPixel(Vec2(event.x, event.y));
    event.state == SDL_PRESSED ? Input::QueuePointerDown(point) : Input::QueuePointerUp(point);
}

void AnnounceFocus(bool focused) {
    Guarded("Changing the focus", [&] { Frame::OnFocusChanged().Emit(focused); });
}

void TakeWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: AnnounceFocus(true); break;
        // Losing the focus leaves windowSeen alone, because a window without focus may still be in
        // view.
        case SDL_WINDOWEVENT_FOCUS_LOST: AnnounceFocus(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Window::UpdateScreenSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: windowSeen = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN: windowSeen = true; break;
    }
}

// SDL reports a finger on a touch screen as the mouse too, so touch screens need nothing of their own.
void Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Frame::RequestQuit(); break;
        case SDL_WINDOWEVENT: TakeWindowChange(event.window); break;
        case SDL_MOUSEMOTION: Input::QueuePointerMove(Screen::FromPixel(Vec2(event.motion.x, event.motion.y))); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TakeButton(event.button); break;
        case SDL_MOUSEWHEEL: Input::QueueWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: TakeKey(event.key); break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
    }
}

}  // namespace

void RequireDisplay() {
    // SDL answers null until video is running, and a string_view must not be built from null, so
    // the window has to be open already.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw StartError("There is no display to open a window on; redoubt-drive runs the game without one");
    }
}

void TakeWindowEvents() {
    // Empties the queue, so that no event already waiting is left for a later frame.
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

bool IsWindowSeen() {
    return windowSeen;
}

}  // namespace redoubt
