#include "modes/duel/netcode_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/turrets/turret_so.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "modes/duel/duel_season.h"
#include "modes/duel/network/network_lobby.h"
#include "modes/duel/network/wire.h"
#include "modes/duel/snapshot_manager.h"
#include "platform/network/udp_transport.h"
#include "platform/settings.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {
namespace {

constexpr int kUsualTicksPerSecond = 63;
/// Beyond it one frame's ticks would freeze the game.
constexpr float kHighestTicksPerSecond = 6300;
constexpr float kSecondsToLoad = 3;

/// A `Sync` has spent half a round trip on its way.
float SecondsToNextSync(int roundTripMilliseconds) {
    return NetcodeManager::serverSyncInterval - static_cast<float>(roundTripMilliseconds) / 2000;
}

/// 0 for one that is not listed.
template <class T>
uint8_t WireIndexOf(const std::vector<Asset<T>>& list, Asset<T> wanted) {
    const auto found = std::ranges::find_if(list, [&](const Asset<T>& listed) { return &*listed == &*wanted; });
    return static_cast<uint8_t>(found != list.end() ? found - list.begin() : 0);
}

template <class Input>
std::shared_ptr<Input> InputAt(int16_t x, int16_t y) {
    const auto input = std::make_shared<Input>();
    input->posX = x;
    input->posY = y;
    return input;
}

template <class Input>
std::shared_ptr<Input> InputOn(int turretIndex) {
    const auto input = std::make_shared<Input>();
    input->towerIndex = static_cast<uint8_t>(turretIndex);
    return input;
}

}  // namespace

REGISTER_COMPONENT(NetcodeManager);

NetcodeManager::NetcodeManager() = default;
NetcodeManager::~NetcodeManager() = default;

void NetcodeManager::WavePos::Describe(Fields& fields) {
    FIELDS(wave, pos);
}

void NetcodeManager::Describe(Fields& fields) {
    FIELDS(wavePos, turretsData, powerupData, waypointIndex, _zoneParent);
}

void NetcodeManager::OnCreated() {
    Instance = this;
    if (GameStateManager::State->Duel) ratingAtStart = GameStateManager::State->Duel->mmr;
    posLimit = wavePos.at(0).pos;
    _zoneParent->SetLocalScale(Vec2(ZoneWidth(), 1));
}

void NetcodeManager::OnStart() {
    WaveSpawner::OnWaveStarted.Connect(this, &NetcodeManager::findWavePos);
    Tickmanager::SetAdditionalPlaybackSpeed(kPauseKey, 0);
    Tickmanager::frame = 0;
    if (!LevelManager::Instance) return;
    _connection =
        UdpTransport::Connect(Settings::Text("duel_server"), static_cast<uint16_t>(Settings::Integer("duel_port")));
    After(this, kSecondsToLoad, [this] { ReportLoaded(); });
}

void NetcodeManager::OnDestroyed() {
    _connection.reset();
    // The next networked duel waits for both sides again.
    Tickmanager::ingame = false;
    Tickmanager::ticksPerSecond = kUsualTicksPerSecond;
    Tickmanager::SetAdditionalPlaybackSpeed(kPauseKey, 1);
}

void NetcodeManager::FrameUpdate() {
    HandleNetwork();
    timer += Time::Delta();
    if (timer >= timeToStop) Tickmanager::ticksPerSecond = 0;
}

void NetcodeManager::HandleNetwork() {
    while (_connection) {
        const auto event = _connection->Poll();
        if (!event) return;
        switch (event->kind) {
            case UdpTransport::Event::Kind::Data: Receive(event->message); break;
            case UdpTransport::Event::Kind::Connected: Log::Info("connection accepted"); break;
            case UdpTransport::Event::Kind::Disconnected:
                Log::Warning("Client got disconnected from server");
                _connection.reset();
        }
    }
}

void NetcodeManager::Receive(std::string_view message) {
    try {
        WireReader reader(message);
        uint8_t channel = 0;
        reader.Read(channel);
        switch (Channel{channel}) {
            case Channel::Input: return Accept(NetworkInputs::Read(reader));
            case Channel::Lobby: return NetworkLobby::Read(reader)->Exe();
        }
        throw BadMessage("there is no such channel");
    } catch (const BadMessage& fault) {
        Log::Warning("A message of the duel is dropped: {}", fault.what());
    }
}

void NetcodeManager::Accept(std::shared_ptr<NetworkInputs> input) {
    if (!input->Validate()) throw BadMessage("it names a kind that this duel lacks");
    SnapshotManager& snapshots = *SnapshotManager::Instance;
    // One for the frame about to run is still in time.
    if (Tickmanager::frame > input->frame) return Tickmanager::RollBack(snapshots.addInput(std::move(input)));
    snapshots.receivedInputs.push_back(std::move(input));
}

int NetcodeManager::RateFor(int64_t frames, int roundTripMilliseconds) {
    const float seconds = SecondsToNextSync(roundTripMilliseconds);
    if (frames <= 0 || seconds <= 0) return 0;
    return RoundToInt(std::min(static_cast<float>(frames) / seconds, kHighestTicksPerSecond));
}

void NetcodeManager::PaceTowards(int32_t futureFrame) {
    const int roundTrip = _connection ? _connection->RoundTripMilliseconds() : 0;
    Tickmanager::ticksPerSecond = RateFor(int64_t{futureFrame} - Tickmanager::frame, roundTrip);
    timer = 0;
    timeToStop = SecondsToNextSync(roundTrip);
}

void NetcodeManager::sendMsg(const auto& message) {
    WireWriter writer;
    message.Serialize(writer);
    if (!_connection || !_connection->Send(writer.Bytes())) Log::Warning("Something went wrong during connect");
}

void NetcodeManager::sendSnapshotHash(const Snapshot& snapshot) {
    const auto hashOf = [&](const SideSnap& side, bool isPlayer1) {
        std::vector<ShootSnap> shots = snapshot.shoots;
        std::erase_if(shots, [&](const ShootSnap& shot) { return shot.isPlayer1 != isPlayer1; });
        return SnapshotManager::ComputeHash(side.enemyList, shots);
    };
    SnapshotHash message;
    message.hash1 = hashOf(snapshot.sides[0], true);
    message.hash2 = hashOf(snapshot.sides[1], false);
    message.snapshotIndex = static_cast<int16_t>(SnapshotManager::SlotOf(snapshot.frame));
    sendMsg(message);
}

void NetcodeManager::ReportLoaded() {
    SceneLoaded message;
    message.TurretUpgrades = GameProgressManager::GetCurrentHangarTurrets();
    message.PowerUpUpgrades = GameProgressManager::GetCurrentHangarPowerUps();
    sendMsg(message);
}

void NetcodeManager::Play(std::shared_ptr<NetworkInputs> input) {
    input->frame = Tickmanager::frame + 1;
    input->isPlayer1 = true;
    sendMsg(*input);
    SnapshotManager::Instance->receivedInputs.push_back(std::move(input));
}

void NetcodeManager::sendCreateMsg(Asset<TurretSO> turret, int16_t x, int16_t y) {
    const auto input = InputAt<CreateTowerInput>(x, y);
    input->towerType = WireIndexOf(turretsData, turret);
    Play(input);
}

void NetcodeManager::sendUpgradeMsg(int turretIndex) {
    Play(InputOn<UpgradeTowerInput>(turretIndex));
}

void NetcodeManager::sendSellMsg(int turretIndex) {
    Play(InputOn<DeleteTowerInput>(turretIndex));
}

void NetcodeManager::sendPointerMsg(int16_t x, int16_t y) {
    Play(InputAt<ObstaclePointerInput>(x, y));
}

void NetcodeManager::sendPowerupMsg(Asset<PowerUpSO> powerUp, int16_t x, int16_t y) {
    const auto input = InputAt<PowerupInput>(x, y);
    input->powerupType = WireIndexOf(powerupData, powerUp);
    Play(input);
}

void NetcodeManager::findWavePos(int wave) {
    for (const WavePos& step : wavePos) {
        if (wave < step.wave) break;
        posLimit = step.pos;
    }
    Tween::ScaleX(_zoneParent, ZoneWidth(), 0.5f).With(Ease::OutCubic);
}

// The zone reaches in from far beyond the right edge of the board.
float NetcodeManager::ZoneWidth() const {
    return posLimit / -10 + 22.5f;
}

}  // namespace redoubt
