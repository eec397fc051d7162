#pragma once

#include "engine/scene/component.h"
#include "modes/duel/network_inputs.h"

namespace redoubt {

/// A networked duel at one frame, and the inputs that were applied after it.
struct Snapshot {
    NetworkInputList inputs;
};

/// Keeps the recent history of a networked duel.
class SnapshotManager : public Component {
public:
    static inline Ref<SnapshotManager> Instance;

    /// The current snapshot.
    Snapshot& Snaps() { return _current; }
    void saveSnapShot() { _current = {}; }
    void addInput(std::shared_ptr<NetworkInputs> input) { _current.inputs.push_back(std::move(input)); }

    /// From the other side, waiting for their frame.
    NetworkInputList receivedInputs;

private:
    Snapshot _current;
};

}  // namespace redoubt
