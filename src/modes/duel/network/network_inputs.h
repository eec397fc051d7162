#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace redoubt {

class WireReader;
class WireWriter;

enum class OpCodeInput : uint8_t { CreateTower, UpgradeTower, DeleteTower, ObstaclePointer, Powerup };

/// One move of a duel, which both sides apply in the same frame of the simulation. Places are in tenths of a cell, as
/// the sender sees the board; a turret is named by its `TurretCell::ListPosition`.
class NetworkInputs {
public:
    explicit NetworkInputs(OpCodeInput code) : opCode(code) {}
    virtual ~NetworkInputs() = default;

    /// From the opcode on, as the opponent's move. Throws `BadMessage`.
    static std::shared_ptr<NetworkInputs> Read(WireReader& reader);

    /// The whole message.
    virtual void Serialize(WireWriter& writer) const;
    /// What follows the opcode.
    virtual void Deserialize(WireReader& reader);
    /// A move that the board does not allow by then is dropped.
    virtual void Exe() {}
    /// Whether what it names is part of this duel.
    virtual bool Validate() const { return true; }

    OpCodeInput opCode;
    uint32_t frame = 0;
    /// True for this player's own copy. It is not sent.
    bool isPlayer1 = false;
};

using NetworkInputList = std::vector<std::shared_ptr<NetworkInputs>>;

struct CreateTowerInput : NetworkInputs {
    CreateTowerInput() : NetworkInputs(OpCodeInput::CreateTower) {}
    void Serialize(WireWriter& writer) const override;
    void Deserialize(WireReader& reader) override;
    void Exe() override;
    bool Validate() const override;

    /// On this client's board: the sender's place, turned half a turn for the opponent's move.
    int CellX() const { return isPlayer1 ? posX : -posX; }
    int CellY() const { return isPlayer1 ? posY : -posY; }

    uint8_t towerType = 0;
    int16_t posX = 0;
    int16_t posY = 0;
    /// The other side builds on the same cell in the same frame. Neither gets it. It is not sent.
    bool isContested = false;
};

/// A move on a standing turret of the mover's own side.
struct TowerInput : NetworkInputs {
    using NetworkInputs::NetworkInputs;
    void Serialize(WireWriter& writer) const override;
    void Deserialize(WireReader& reader) override;

    uint8_t towerIndex = 0;
};

struct UpgradeTowerInput : TowerInput {
    UpgradeTowerInput() : TowerInput(OpCodeInput::UpgradeTower) {}
    void Exe() override;
};

struct DeleteTowerInput : TowerInput {
    DeleteTowerInput() : TowerInput(OpCodeInput::DeleteTower) {}
    void Exe() override;
};

/// Marks the obstacle whose centre is there for the mover's turrets, or takes the mark off it. The mover's own
/// turrets are not its to mark.
struct ObstaclePointerInput : NetworkInputs {
    ObstaclePointerInput() : NetworkInputs(OpCodeInput::ObstaclePointer) {}
    void Serialize(WireWriter& writer) const override;
    void Deserialize(WireReader& reader) override;
    void Exe() override;

    int16_t posX = 0;
    int16_t posY = 0;
};

/// Places a power-up on the cell whose centre is there; one that works on the whole board ignores the place.
struct PowerupInput : NetworkInputs {
    PowerupInput() : NetworkInputs(OpCodeInput::Powerup) {}
    void Serialize(WireWriter& writer) const override;
    void Deserialize(WireReader& reader) override;
    void Exe() override;
    bool Validate() const override;

    uint8_t powerupType = 0;
    int16_t posX = 0;
    int16_t posY = 0;
};

}  // namespace redoubt
