#pragma once

#include <string>

#include "engine/scene/component.h"
#include "modes/duel/network/snapshot.h"

namespace redoubt {

/// Keeps the latest snapshot of a networked duel, and the inputs that wait for their frame.
class SnapshotManager : public Component {
public:
    static inline Ref<SnapshotManager> Instance;
    static constexpr uint32_t kFramesPerSnapshot = 100;

    /// Sixteen bytes for one side of the duel: its enemies, shots, money, hearts and turrets. They are equal on two
    /// clients where that side fares alike, whichever way round they see the board, so nothing goes in that each
    /// client works out on its own half-turned board and may round apart, such as a position or where a
    /// head points.
    static std::string ComputeHash(const Snapshot& snapshot, bool isPlayer1);

    /// The moves of one frame in the order that both clients run them. Each side's keep the order they were sent in;
    /// the side whose moves come first byte by byte, as sent, goes first. Where both are alike they are each other's
    /// mirror image and the order does not matter, but for two builds on one cell: those are marked, and neither runs.
    static NetworkInputList InPlayOrder(NetworkInputList due);

    Snapshot& Snaps() { return _current; }
    /// Also writes it out as snapshots/FRAME.txt in the data folder.
    void saveSnapShot();
    /// Answers the slot of the snapshot that the input's frame follows.
    uint32_t addInput(std::shared_ptr<NetworkInputs> input);
    /// Of a ring of 240 snapshots, 100 frames apart.
    static uint32_t SlotOf(uint32_t frame);

    /// Of both sides.
    NetworkInputList receivedInputs;

    void OnCreated() override { Instance = this; }

private:
    Snapshot _current;
};

}  // namespace redoubt
