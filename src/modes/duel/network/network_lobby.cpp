/*
 * Turns lobby messages into bytes and back, and acts on those that arrive. Reading starts at the
 * opcode, which picks a blank message that then fills itself from the rest; writing puts the
 * channel and opcode first and the message's own fields after. The order of the fields in a
 * Serialize has to match that of its Deserialize. Exe passes the effect on to the netcode manager,
 * the scene manager or the tick clock.
 */
#include "modes/duel/network/network_lobby.h"

#include "app/scenes/level_scene_manager.h"
#include "base/fields.h"
#include "base/json.h"
#include "base/log.h"
#include "level/clock/tickmanager.h"
#include "modes/duel/network/netcode_manager.h"
#include "modes/duel/network/wire.h"

namespace redoubt {
namespace {

// Any byte can arrive as the opcode, so values outside the enum end in the default branch too,
// along with SceneLoaded and SnapshotHash. A new message from the server needs a case here before
// Read accepts it.
std::unique_ptr<NetworkLobby> BlankFromServer(OpCodeLobby code) {
    switch (code) {
        case OpCodeLobby::BothConnected: return std::make_unique<BothConnected>();
        case OpCodeLobby::Sync: return std::make_unique<Sync>();
        case OpCodeLobby::MatchClosed: return std::make_unique<MatchClosed>();
        case OpCodeLobby::Desync: return std::make_unique<Desync>();
        default: throw BadMessage("no server sends it");
    }
}

// Grows a copy entry by entry and keeps the last text within the limit, so the JSON is never cut
// in the middle of an entry. It stops at the first entry that does not fit, even if a later,
// shorter one would.
template <class Map>
std::string AsMuchAsFits(const Map& whole) {
    Map part;
    std::string text = ToJson(part).Text();
    for (const auto& [name, levels] : whole) {
        part.Set(name, levels);
        std::string longer = ToJson(part).Text();
        if (longer.size() > kLongestWireText) break;
        text = std::move(longer);
    }
    return text;
}

template <class Map>
void ReadHangarText(WireReader& reader, Map& map) {
    std::string text;
    reader.Read(text);
    // The read stays outside the try, so its own errors pass unchanged; what parsing or conversion
    // throws becomes BadMessage.
    try {
        map = FromJson<Map>(Json::Parse(text));
    } catch (const std::exception&) {
        throw BadMessage("its hangar cannot be read");
    }
}

}  // namespace

std::unique_ptr<NetworkLobby> NetworkLobby::Read(WireReader& reader) {
    uint8_t code = 0;
    reader.Read(code);
    std::unique_ptr<NetworkLobby> message = BlankFromServer(OpCodeLobby{code});
    message->Deserialize(reader);
    reader.ExpectEnd();
    return message;
}

void NetworkLobby::Serialize(WireWriter& writer) const {
    writer.Write(static_cast<uint8_t>(Channel::Lobby), static_cast<uint8_t>(opCode));
}

void HangarMessage::Serialize(WireWriter& writer) const {
    NetworkLobby::Serialize(writer);
    writer.Write(AsMuchAsFits(TurretUpgrades), AsMuchAsFits(PowerUpUpgrades));
}

void HangarMessage::Deserialize(WireReader& reader) {
    ReadHangarText(reader, TurretUpgrades);
    ReadHangarText(reader, PowerUpUpgrades);
}

void BothConnected::Exe() {
    NetcodeManager::Instance->Begin(TurretUpgrades, PowerUpUpgrades);
}

void Sync::Serialize(WireWriter& writer) const {
    NetworkLobby::Serialize(writer);
    writer.Write(futureFrame);
}

void Sync::Deserialize(WireReader& reader) {
    reader.Read(futureFrame);
}

void Sync::Exe() {
    NetcodeManager::Instance->PaceTowards(futureFrame);
}

void SnapshotHash::Serialize(WireWriter& writer) const {
    NetworkLobby::Serialize(writer);
    writer.Write(hash1, hash2, snapshotIndex);
}

void SnapshotHash::Deserialize(WireReader& reader) {
    reader.Read(hash1, hash2, snapshotIndex);
}

void MatchClosed::Exe() {
    Log::Info("Match Closed");
    LevelSceneManager::Load(SceneNames::MAIN_MENU);
}

void Desync::Serialize(WireWriter& writer) const {
    NetworkLobby::Serialize(writer);
    // An int32_t here, but an int16_t in SnapshotHash, so the two payloads are not alike.
    writer.Write(snapshotIndex);
}

void Desync::Deserialize(WireReader& reader) {
    reader.Read(snapshotIndex);
}

void Desync::Exe() {
    Log::Warning("desync");
    Tickmanager::RollBack(static_cast<uint32_t>(snapshotIndex));
}

}  // namespace redoubt
