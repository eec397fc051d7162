#pragma once

namespace redoubt {

/// What the main menu's way into the live events depends on.
class EventButton {
public:
    /// Whether some event's window holds the present moment. If so, every event has its record.
    static bool IsEventActiveNow();
};

}  // namespace redoubt
