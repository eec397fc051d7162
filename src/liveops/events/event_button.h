#pragma once

namespace redoubt {

/// The main menu's way into the live events.
class EventButton {
public:
    /// Whether some event's window holds the present moment.
    static bool IsEventActiveNow() { return false; }
};

}  // namespace redoubt
