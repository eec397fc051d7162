#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace redoubt {

class WireReader;
class WireWriter;

enum class OpCodeLobby : uint8_t { BothConnected, SceneLoaded, Sync, SnapshotHash, MatchClosed, Desync };

/// A message between a duel's client and the server that pairs and paces it.
class NetworkLobby {
public:
    explicit NetworkLobby(OpCodeLobby code) : opCode(code) {}
    virtual ~NetworkLobby() = default;

    /// From the opcode on. Throws `BadMessage`, also for one that only a client sends.
    static std::unique_ptr<NetworkLobby> Read(WireReader& reader);

    /// The whole message.
    virtual void Serialize(WireWriter& writer) const;
    /// What follows the opcode.
    virtual void Deserialize(WireReader& /*reader*/) {}
    virtual void Exe() {}

    OpCodeLobby opCode;
};

/// It carries a player's hangar, as two texts of JSON. A hangar that is too long for them loses its last entries.
struct HangarMessage : NetworkLobby {
    using NetworkLobby::NetworkLobby;
    void Serialize(WireWriter& writer) const override;
    void Deserialize(WireReader& reader) override;

    OrderedMap<std::string, std::vector<int>> TurretUpgrades;
    OrderedMap<std::string, int> PowerUpUpgrades;
};

/// Starts the duel, and brings the opponent's hangar.
struct BothConnected : HangarMessage {
    BothConnected() : HangarMessage(OpCodeLobby::BothConnected) {}
    void Exe() override;
};

struct SceneLoaded : HangarMessage {
    SceneLoaded() : HangarMessage(OpCodeLobby::SceneLoaded) {}
};

/// Names the frame to be at when the next one is due.
struct Sync : NetworkLobby {
    Sync() : NetworkLobby(OpCodeLobby::Sync) {}
    void Serialize(WireWriter& writer) const override;
    void Deserialize(WireReader& reader) override;
    void Exe() override;

    int32_t futureFrame = 0;
};

struct SnapshotHash : NetworkLobby {
    SnapshotHash() : NetworkLobby(OpCodeLobby::SnapshotHash) {}
    void Serialize(WireWriter& writer) const override;
    void Deserialize(WireReader& reader) override;

    std::string hash1;
    std::string hash2;
    int16_t snapshotIndex = 0;
};

struct MatchClosed : NetworkLobby {
    MatchClosed() : NetworkLobby(OpCodeLobby::MatchClosed) {}
    void Exe() override;
};

struct Desync : NetworkLobby {
    Desync() : NetworkLobby(OpCodeLobby::Desync) {}
    void Serialize(WireWriter& writer) const override;
    void Deserialize(WireReader& reader) override;
    void Exe() override;

    int32_t snapshotIndex = 0;
};

}  // namespace redoubt
