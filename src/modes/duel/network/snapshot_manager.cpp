#include "modes/duel/snapshot_manager.h"

#include <bit>

#include <fmt/core.h>

#include "base/cipher.h"
#include "base/files.h"
#include "base/log.h"
#include "level/enemies/enemy_var.h"
#include "modes/duel/network/wire.h"
#include "platform/storage/data_folder.h"

namespace redoubt {

REGISTER_COMPONENT(SnapshotManager);

std::string SnapshotManager::ComputeHash(const std::vector<std::shared_ptr<EnemyVar>>& enemies,
                                         const std::vector<ShootSnap>& shots) {
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    WireWriter writer;
    for (const auto& enemy : enemies) {
        writer.Write(enemy->TunnelIndex, enemy->indexMiniWave, enemy->BridgeIndex, enemy->spawnedFrame,
                     enemy->typeIndex, bits(enemy->health), enemy->FireExtraPowerDuration,
                     bits(enemy->FireExtraPowerDamage));
        for (const EnemyEffect& effect : enemy->effects)
            writer.Write(static_cast<int>(effect.kind.index()), effect.lifeTime);
        writer.Write(static_cast<int>(enemy->abilities.size()), bits(enemy->PathLength));
    }
    for (const ShootSnap& shot : shots) writer.Write(shot.tick, shot.turretIndex, shot.targetIndex);
    return Md5(writer.Bytes());
}

void SnapshotManager::saveSnapShot() {
    _current.Capture();
    try {
        WriteFile(DataFolder::Path() / "snapshots" / fmt::format("{}.txt", _current.frame), _current.Dump());
    } catch (const FileError& error) {
        Log::Warning("The snapshot is not written out: {}", error.what());
    }
}

uint32_t SnapshotManager::addInput(std::shared_ptr<NetworkInputs> input) {
    constexpr uint32_t kSlots = 240;
    const uint32_t slot = input->frame / kFramesPerSnapshot % kSlots;
    Log::Info("added input with frame:{} to snapshot index:{}", input->frame, slot);
    _current.inputs.push_back(std::move(input));
    return slot;
}

}  // namespace redoubt
