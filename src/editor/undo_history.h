#pragma once

#include <optional>
#include <string>
#include <vector>

namespace redoubt {

/// Snapshots of the edited level, and which of them is on the board.
class UndoHistory {
public:
    /// Forgets what was undone, and the oldest snapshot if there would be more than `limit`.
    void Record(std::string snapshot, int limit);
    /// Both give the snapshot to show now, or nothing at the history's end.
    std::optional<std::string> Undo() { return Step(-1); }
    std::optional<std::string> Redo() { return Step(1); }

private:
    std::optional<std::string> Step(int direction);

    std::vector<std::string> _snapshots;
    int _present = -1;
};

}  // namespace redoubt
