/*
 * Turns queued events into answers that hold still for a frame. The queueing functions only
 * append; `TakeEvents` clears what lasted one frame, then applies events in order up to and
 * including the first that ends a frame, and leaves the rest for later calls. The query functions
 * read the resulting state and change nothing. Touches are tracked per finger, and at most one of
 * them leads the pointer.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

namespace redoubt::Input {
namespace {

// `F12` must stay the last key: one listed after it would index past the end of the bitsets.
constexpr size_t kKeyCount = static_cast<size_t>(Key::F12) + 1;
constexpr int kNoFinger = -1;

struct Event {
    enum Kind { Down, Move, Up, Wheel, KeyDown, KeyUp, Text };

    Kind kind;
    Vec2 position{};
    int finger = 0;
    float notches = 0;
    Key key{};
    std::string text{};

    /// No event after such a one is taken in the same frame.
    bool EndsFrame() const { return kind == Down || kind == Up || kind == KeyDown || kind == Text; }
};

struct State {
    std::vector<Event> queue;
    std::vector<Touch> touches;
    Vec2 pointer{};
    int pointerFinger = kNoFinger;
    bool wentDown = false;
    bool wentUp = false;
    float wheel = 0;
    std::bitset<kKeyCount> keysDown;
    std::bitset<kKeyCount> keysHeld;
    std::string text;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

void ForgetLastFrame(State& state) {
    // A lifted finger stays listed for the frame of its release and goes here, at the start of the
    // next.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    state.wentDown = state.wentUp = false;
    state.wheel = 0;
    state.keysDown.reset();
    state.text.clear();
}

void ApplyPointer(State& state, const Event& event) {
    // Worked out before a new touch is added, or the first finger would not lead. With fingers 0
    // and 1 down, lifting 0 does not hand the lead to 1: no finger leads again until the list of
    // touches has emptied.
    const bool leads = state.touches.empty() || event.finger == state.pointerFinger;
    if (leads) state.pointer = event.position;

    const auto touch = std::ranges::find(state.touches, event.finger, &Touch::finger);
    if (touch == state.touches.end()) {
        // A mouse that moves unpressed has no touch: it shifts the pointer and nothing else.
        if (event.kind != Event::Down) return;
        state.touches.push_back({event.finger, TouchPhase::Began, event.position});
        state.wentDown = leads;
        if (leads) state.pointerFinger = event.finger;
        return;
    }
    // Moves within a frame add up: from 10 to 14 to 17 gives a delta of 7.
    touch->delta += event.position - std::exchange(touch->position, event.position);
    touch->phase = event.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Moved;
    if (event.kind == Event::Up && leads) {
        state.wentUp = true;
        state.pointerFinger = kNoFinger;
    }
}

void Apply(State& state, const Event& event) {
    const auto key = static_cast<size_t>(event.key);
    switch (event.kind) {
        case Event::Down:
        case Event::Move:
        case Event::Up: ApplyPointer(state, event); break;
        case Event::Wheel: state.wheel += event.notches; break;
        case Event::KeyDown: state.keysDown[key] = state.keysHeld[key] = true; break;
        case Event::KeyUp: state.keysHeld[key] = false; break;
        case Event::Text: state.text += event.text; break;
    }
}

void Queue(Event event) {
    TheState().queue.push_back(std::move(event));
}

}  // namespace

Vec2 PointerPosition() {
    return TheState().pointer;
}

bool PointerWentDown() {
    return TheState().wentDown;
}

bool PointerIsHeld() {
    return TheState().pointerFinger != kNoFinger;
}

bool PointerWentUp() {
    return TheState().wentUp;
}

std::span<const Touch> Touches() {
    return TheState().touches;
}

float Wheel() {
    return TheState().wheel;
}

bool KeyWentDown(Key key) {
    return TheState().keysDown[static_cast<size_t>(key)];
}

bool KeyIsHeld(Key key) {
    return TheState().keysHeld[static_cast<size_t>(key)];
}

const std::string& TypedText() {
    return TheState().text;
}

void QueuePointerDown(Vec2 position, int finger) {
    Queue({Event::Down, position, finger});
}

void QueuePointerMove(Vec2 position, int finger) {
    Queue({Event::Move, position, finger});
}

void QueuePointerUp(Vec2 position, int finger) {
    Queue({Event::Up, position, finger});
}

void QueueWheel(float notches) {
    Queue({.kind = Event::Wheel, .notches = notches});
}

void QueueKeyDown(Key key) {
    Queue({.kind = Event::KeyDown, .key = key});
}

void QueueKeyUp(Key key) {
    Queue({.kind = Event::KeyUp, .key = key});
}

void QueueText(std::string_view text) {
    Queue({.kind = Event::Text, .text = std::string(text)});
}

bool HasQueuedEvents() {
    return !TheState().queue.empty();
}

void TakeEvents() {
    State& state = TheState();
    ForgetLastFrame(state);
    auto next = state.queue.begin();
    while (next != state.queue.end()) {
        Apply(state, *next);
        // Stepping on before leaving the loop makes the ending event part of what is erased. Of a
        // queue of move, down, move, up, the first frame takes the first two and the next frame
        // the others.
        if (next++->EndsFrame()) break;
    }
    state.queue.erase(state.queue.begin(), next);
}

}  // namespace redoubt::Input
