/*
 * Holds and orders the moves of a duel and boils its state down for comparison between the two
 * clients. Moves wait in WaitingMoves until TakeDue hands over those of one frame, and InPlayOrder
 * gives such a list an order both clients agree on. saveSnapShot refreshes the one snapshot kept
 * here, hands it to the netcode manager and writes out its text. addInput appends to that
 * snapshot's own list, which is separate from the waiting moves.
 */
#include "modes/duel/network/snapshot_manager.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

#include <fmt/core.h>

#include "base/cipher.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "combat/turrets/turret_so.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_var.h"
#include "modes/duel/network/netcode_manager.h"
#include "modes/duel/network/wire.h"
#include "platform/storage/data_folder.h"

namespace redoubt {

REGISTER_COMPONENT(SnapshotManager);

std::string SnapshotManager::ComputeHash(const Snapshot& snapshot, bool isPlayer1) {
    // Floats go in by their bits, so a difference in the last bit already counts.
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    const SideSnap& side = snapshot.sides[isPlayer1 ? 0 : 1];
    WireWriter writer;
    for (const auto& enemy : side.enemyList) {
        writer.Write(enemy->TunnelIndex, enemy->indexMiniWave, enemy->BridgeIndex, enemy->spawnedFrame,
                     enemy->typeIndex, bits(enemy->health), enemy->FireExtraPowerDuration,
                     bits(enemy->FireExtraPowerDamage));
        for (const EnemyEffect& effect : enemy->effects)
            writer.Write(static_cast<int>(effect.kind.index()), effect.lifeTime);
        writer.Write(static_cast<int>(enemy->abilities.size()), bits(enemy->PathLength));
    }
    for (const ShootSnap& shot : snapshot.shoots) {
        if (shot.isPlayer1 == isPlayer1) writer.Write(shot.tick, shot.turretIndex, shot.targetIndex);
    }
    writer.Write(side.money, side.health);
    for (const TurretSnap& turret : snapshot.turrets) {
        if (turret.isPlayer1 != isPlayer1) continue;
        // Its place as its own side sees the board: the other client has it half a turn about the middle of the
        // cell (0, 0). Cells lie on whole tenths.
        const Vec2 place = isPlayer1 ? turret.pos : Vec2(1, 1) - turret.pos;
        // An opponent's turret at (2.5, 3.5) has the place (-1.5, -2.5) and is written as -15 and
        // -25. Rounding absorbs float error, which truncation could turn into a neighbouring
        // number.
        writer.Write(turret.index, turret.turretSo ? turret.turretSo->DocumentName() : std::string(),
                     static_cast<int>(turret.type), turret.level, RoundToInt(place.x * 10), RoundToInt(place.y * 10),
                     bits(turret.shootCountDown), bits(turret.health));
    }
    return Md5(writer.Bytes());
}

NetworkInputList SnapshotManager::InPlayOrder(NetworkInputList due) {
    std::array<NetworkInputList, 2> bySide;
    std::array<std::string, 2> sent;
    for (std::shared_ptr<NetworkInputs>& input : due) {
        const size_t side = input->isPlayer1 ? 0 : 1;
        WireWriter writer;
        // Serialized before the pointer is moved into its side's list, since input is null after
        // that.
        input->Serialize(writer);
        sent[side] += writer.Bytes();
        bySide[side].push_back(std::move(input));
    }
    const auto buildsOf = [&](size_t side) {
        std::vector<CreateTowerInput*> builds;
        for (const auto& input : bySide[side]) {
            if (input->opCode == OpCodeInput::CreateTower)
                builds.push_back(static_cast<CreateTowerInput*>(input.get()));
        }
        return builds;
    };
    // Cells are compared on this client's board: an own posX of 15 meets the opponent's -15, which
    // CellX turns into 15. The bytes for the ordering are already taken.
    for (CreateTowerInput* own : buildsOf(0)) {
        for (CreateTowerInput* theirs : buildsOf(1)) {
            if (own->CellX() == theirs->CellX() && own->CellY() == theirs->CellY())
                own->isContested = theirs->isContested = true;
        }
    }
    // The other client holds the same two byte strings with the sides exchanged, so it finds the
    // same one smaller and both run that side first. On equal bytes there is no swap, and each
    // client starts with its own side.
    if (sent[1] < sent[0]) std::swap(bySide[0], bySide[1]);
    NetworkInputList ordered = std::move(bySide[0]);
    std::ranges::move(bySide[1], std::back_inserter(ordered));
    return ordered;
}

void SnapshotManager::saveSnapShot() {
    _current.Capture();
    // One taken again as the match is played over replaces the first with the server.
    if (NetcodeManager::Instance) NetcodeManager::Instance->sendSnapshotHash(_current);
    // Only the text file depends on the folder; the netcode manager has had the snapshot by now.
    if (!DataFolder::IsStillOurs()) return;
    try {
        WriteFile(DataFolder::Path() / "snapshots" / fmt::format("{}.txt", _current.frame), _current.Dump());
    } catch (const FileError& error) {
        Log::Warning("The snapshot is not written out: {}", error.what());
    }
}

// Frames 200 to 299 give slot 2, and frame 24000 is back at slot 0.
uint32_t SnapshotManager::SlotOf(uint32_t frame) {
    constexpr uint32_t kSlots = 240;
    return frame / kFramesPerSnapshot % kSlots;
}

void WaitingMoves::Add(std::shared_ptr<NetworkInputs> move) {
    const uint32_t frame = move->frame;
    _byFrame[frame].push_back(std::move(move));
    ++_count;
}

// With moves waiting at 5, 7 and 9, TakeDue(7) drops those of 5, returns those of 7 and leaves
// those of 9. If none wait for the frame the list is empty.
NetworkInputList WaitingMoves::TakeDue(uint32_t frame) {
    NetworkInputList due;
    while (!_byFrame.empty() && _byFrame.begin()->first <= frame) {
        auto earliest = _byFrame.extract(_byFrame.begin());
        // Counted before the list is moved out below, which would leave no size to subtract.
        // Dropped moves are taken off the count too.
        _count -= earliest.mapped().size();
        if (earliest.key() == frame) due = std::move(earliest.mapped());
    }
    return due;
}

size_t WaitingMoves::CountAt(uint32_t frame, bool isPlayer1) const {
    const auto found = _byFrame.find(frame);
    if (found == _byFrame.end()) return 0;
    return static_cast<size_t>(
        std::ranges::count(found->second, isPlayer1, [](const auto& move) { return move->isPlayer1; }));
}

NetworkInputList WaitingMoves::All() const {
    NetworkInputList all;
    for (const auto& [frame, moves] : _byFrame) all.insert(all.end(), moves.begin(), moves.end());
    return all;
}

uint32_t SnapshotManager::addInput(std::shared_ptr<NetworkInputs> input) {
    // Worked out while input still holds the move, because push_back takes it over.
    const uint32_t slot = SlotOf(input->frame);
    Log::Info("added input with frame:{} to snapshot index:{}", input->frame, slot);
    _current.inputs.push_back(std::move(input));
    return slot;
}

}  // namespace redoubt
