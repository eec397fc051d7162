#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "modes/duel/network/snapshot.h"

namespace redoubt {

/// The moves that wait for their frame, kept by frame, so that a tick takes its own without looking through the rest.
class WaitingMoves {
public:
    void Add(std::shared_ptr<NetworkInputs> move);
    /// Those of that frame, in the order they came. Those of earlier frames, which can no longer run, go too.
    NetworkInputList TakeDue(uint32_t frame);
    /// How many of that side wait for that frame.
    size_t CountAt(uint32_t frame, bool isPlayer1) const;
    /// Every one, frame by frame.
    NetworkInputList All() const;
    size_t size() const { return _count; }

private:
    std::map<uint32_t, NetworkInputList> _byFrame;
    size_t _count = 0;
};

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
    WaitingMoves receivedInputs;

    void OnCreated() override { Instance = this; }

private:
    Snapshot _current;
};

}  // namespace redoubt
