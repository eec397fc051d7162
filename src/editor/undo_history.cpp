/*
 * Keeps snapshots in a vector with an index to the present one: recording cuts off what lies after
 * it, and stepping only moves the index.
 */
#include "editor/undo_history.h"

#include "base/numbers.h"

namespace redoubt {

void UndoHistory::Record(std::string snapshot, int limit) {
    // Before the first snapshot `_present` is -1, so this leaves the vector empty.
    _snapshots.resize(_present + 1);
    _snapshots.push_back(std::move(snapshot));
    if (SizeOf(_snapshots) > limit) _snapshots.erase(_snapshots.begin());
    _present = SizeOf(_snapshots) - 1;
}

std::optional<std::string> UndoHistory::Step(int direction) {
    if (!IsIndexOf(_snapshots, _present + direction)) return std::nullopt;
    _present += direction;
    return _snapshots[_present];
}

}  // namespace redoubt
