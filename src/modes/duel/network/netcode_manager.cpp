/*
 * Keeps the two clients of a duel in step by exchanging frame-stamped moves. `Play` sends a local
 * move and queues it for the next frame; a peer's move passes `HandleNetwork`, `Receive` and
 * `Accept` into the same queue, from which `BeforeTick` runs what is due. `PaceTowards` sets the
 * tick rate, and `FrameUpdate` stops the ticks when the next `Sync` is overdue. To play the match
 * over, `StartOver` parks its moves, connection and pace in a static `Rerun` and loads the scene
 * again; the new component's `OnStart` then calls `PlayOver`, which replays them through
 * `BeforeReplayedTick`.
 */
#include "modes/duel/network/netcode_manager.h"

#include <algorithm>

#include "app/scenes/level_scene_manager.h"
#include "app/utilities/utilities.h"
#include "base/log.h"
#include "base/numbers.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/turrets/turret_so.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "level/clock/tickmanager.h"
#include "level/hud/level_status_enemy_ui.h"
#include "level/hud/top_right_buttons.h"
#include "level/match/level_manager.h"
#include "level/save_wave/wave_saver.h"
#include "level/waves/wave_spawner.h"
#include "modes/duel/duel_season.h"
#include "modes/duel/network/network_lobby.h"
#include "modes/duel/network/snapshot_manager.h"
#include "modes/duel/network/wire.h"
#include "platform/network/udp_transport.h"
#include "platform/settings.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {
namespace {

constexpr int kUsualTicksPerSecond = Utilities::secToFrame;
// The header spells its limits out as plain numbers, so these checks stop the build if the tick
// rate changes without them. At 63 ticks a second, a minute is 3780 frames and five seconds are
// 315.
static_assert(NetcodeManager::kFramesAheadAtMost == Utilities::ExactTicks(60));
static_assert(NetcodeManager::kFramesLateAtMost == Utilities::ExactTicks(5));
static_assert(NetcodeManager::kPeerMovesPerFrame == 8.0 / kUsualTicksPerSecond);
/// Beyond it one frame's ticks would freeze the game.
constexpr float kHighestTicksPerSecond = 6300;
constexpr float kSecondsToLoad = 3;
/// A new board has started and named its cells before the match is played over on it.
constexpr int kFramesToSettle = 3;

/// A `Sync` has spent half a round trip on its way.
float SecondsToNextSync(int roundTripMilliseconds) {
    // Dividing by 2000 both halves the round trip and turns milliseconds into seconds: with 200
    // ms, 1 - 0.1 leaves 0.9 s. A round trip of 2000 ms or more leaves nothing, or less than
    // nothing.
    return NetcodeManager::serverSyncInterval - static_cast<float>(roundTripMilliseconds) / 2000;
}

/// 0 for one that is not listed.
template <class T>
uint8_t WireIndexOf(const std::vector<Asset<T>>& list, Asset<T> wanted) {
    // Compares the assets themselves by address, so two handles to the same asset match.
    const auto found = std::ranges::find_if(list, [&](const Asset<T>& listed) { return &*listed == &*wanted; });
    // The index travels as one byte and means a place in the list, so both clients need the same
    // assets in the same order.
    return static_cast<uint8_t>(found != list.end() ? found - list.begin() : 0);
}

// Counts from the start of the match, so frame 0 is due as well.
bool IsSnapshotDue() {
    return Tickmanager::frame % SnapshotManager::kFramesPerSnapshot == 0;
}

/// Runs the moves of this frame. Answers them in the order they ran.
NetworkInputList ApplyDue(NetworkInputList inputs) {
    // The order must come from the moves themselves and not from their arrival, which differs
    // between the two clients; otherwise two moves of one frame could end differently on each.
    inputs = SnapshotManager::InPlayOrder(std::move(inputs));
    for (const auto& input : inputs) {
        input->Exe();
        Log::Info("apply a input with frame:{}", input->frame);
    }
    return inputs;
}

template <class Input>
std::shared_ptr<Input> InputAt(int16_t x, int16_t y) {
    auto input = std::make_shared<Input>();
    input->posX = x;
    input->posY = y;
    return input;
}

template <class Input>
std::shared_ptr<Input> InputOn(int turretIndex) {
    auto input = std::make_shared<Input>();
    input->towerIndex = static_cast<uint8_t>(turretIndex);
    return input;
}

}  // namespace

// Filled by `StartOver` on the old board and used up by `PlayOver` on the new one. Whatever the
// new component can't work out again for itself has to be carried here.
struct NetcodeManager::Rerun {
    // Moved rather than opened again, so the server sees no break while the board is rebuilt.
    std::unique_ptr<UdpTransport> connection;
    /// Every move of the match, those that have run and those that wait for their frame.
    NetworkInputList inputs;
    /// The one that the match had reached.
    uint32_t frame = 0;
    // The peer's hangar came with the start of the match, which is not repeated, so it has to be
    // kept.
    OrderedMap<std::string, std::vector<int>> opHangarTurrets;
    OrderedMap<std::string, int> opHangarPowerUps;
    Purse atStart;
    int ratingAtStart = 0;
    // The pace and its two timers go on where they stopped, so that the match runs on until the
    // next `Sync`.
    int ticksPerSecond = kUsualTicksPerSecond;
    float timer = 0;
    float timeToStop = 0;
    // Both allowances are carried along; fresh ones on each new board would fill up again with
    // every replay, and the limits would mean nothing.
    Allowance peerMoves;
    Allowance replays;
};

namespace {

// Writes the money, hearts and wave to the display once, after the replay has brought them to
// their present values.
void ShowCaughtUp() {
    LevelManager& match = *LevelManager::Instance;
    match.afterSync();
    match.OnMoneyChanged.Emit(match.Config->Money);
    LevelStatusEnemyUI::Instance->UpdateMoney(match.Money2);
    LevelStatusEnemyUI::Instance->UpdateHeart(match.Health2);
    WaveSpawner::Instance->updateWaveUI();
}

// `PlayOver` empties `PendingRerun` as it begins, so this flag covers the rest of the time until
// the replay has ended.
bool isPlayingOver = false;

}  // namespace

REGISTER_COMPONENT(NetcodeManager);

// A static, because loading the scene destroys the component that fills it before the next one can
// take it.
std::unique_ptr<NetcodeManager::Rerun>& NetcodeManager::PendingRerun() {
    static std::unique_ptr<Rerun> rerun;
    return rerun;
}

bool NetcodeManager::IsStartingOver() {
    return PendingRerun() != nullptr || isPlayingOver;
}

NetcodeManager::NetcodeManager() : Opponent({.speedKey = kPauseKey}, this) {}
NetcodeManager::~NetcodeManager() = default;

void NetcodeManager::WavePos::Describe(Fields& fields) {
    FIELDS(wave, pos);
}

void NetcodeManager::Describe(Fields& fields) {
    FIELDS(wavePos, turretsData, powerupData, waypointIndex, _zoneParent);
}

void NetcodeManager::OnCreated() {
    Instance = this;
    Opponent::Instance = this;
    if (GameStateManager::State->Duel) ratingAtStart = GameStateManager::State->Duel->mmr;
    // Both sides start from the first entry, so the list must hold at least one; `at` throws on an
    // empty one.
    posLimit = posLimit2 = wavePos.at(0).pos;
    _zoneParent->SetLocalScale(Vec2(ZoneWidth(), 1));
}

void NetcodeManager::OnStart() {
    WaveSpawner::OnWaveStarted.Connect(this, &NetcodeManager::findWavePos);
    WaveSpawner::OnWaveStarted2.Connect(this, [this](int wave) { posLimit2 = LimitFrom(wave); });
    // Holds the match at factor 0 until `Begin` or the end of `PlayOver` sets it back to 1.
    Tickmanager::SetAdditionalPlaybackSpeed(kPauseKey, 0);
    Tickmanager::frame = 0;
    if (!LevelManager::Instance) return;
    // A board built for a replay already has its connection waiting in the `Rerun`. It must
    // neither connect again nor report itself loaded a second time.
    if (PendingRerun()) {
        PlayOver();
        return;
    }
    _connection =
        UdpTransport::Connect(Settings::Text("duel_server"), static_cast<uint16_t>(Settings::Integer("duel_port")));
    After(this, kSecondsToLoad, [this] { ReportLoaded(); });
}

// The tick manager's settings are static and outlast this component, so the pace and the pause
// factor are put back for whatever runs next. After `StartOver` the connection has been moved
// away, and the reset closes nothing.
void NetcodeManager::OnDestroyed() {
    _connection.reset();
    // The next networked duel waits for both sides again.
    Tickmanager::ingame = false;
    Tickmanager::ticksPerSecond = kUsualTicksPerSecond;
    Tickmanager::SetAdditionalPlaybackSpeed(kPauseKey, 1);
}

void NetcodeManager::FrameUpdate() {
    // After the other parts of the board have started: the pace is the server's, and a stored wave is not this match.
    if (std::exchange(_isFirstFrame, false)) {
        if (TopRightButtons::Instance) TopRightButtons::Instance->DisableForAi();
        if (WaveSaver::Instance) WaveSaver::Instance->DisableForAi();
    }
    // Until the replay has ended no message is read and the timer stands still, so nothing can
    // change the moves or the pace that are being restored.
    if (IsStartingOver()) return;
    HandleNetwork();
    // A replay that the allowance refuses stays due and is asked for again in the next frame. Late
    // moves that gather meanwhile are then covered by a single replay.
    if (_isStartOverDue && _replays.Take(Time::RealNow())) {
        _isStartOverDue = false;
        return StartOver();
    }
    // Both values start at 0, so the match stands still until the first `PaceTowards`. Later the
    // ticks stop if no new pace comes in time, which keeps this client from running far ahead of
    // the other.
    timer += Time::Delta();
    if (timer >= timeToStop) Tickmanager::ticksPerSecond = 0;
}

void NetcodeManager::StartOver() {
    // A player on the way out of the duel, or a match already decided, has nothing to play over.
    if (!_connection || LevelSceneManager::IsLoading()) return;
    // Nor one that has not begun: the replay would start it without the opponent.
    if (!_hasBegun) return Log::Warning("A desync comes before the duel has begun");
    if (LevelManager::Instance->IsOver()) return Log::Warning("A late move comes after the end of the duel");
    Log::Info("The duel is played over from the start to frame {}", Tickmanager::frame);
    // The moves are copied from the match's history, the connection is moved. From here on this
    // component has no connection, and a further `StartOver` on it returns at once.
    auto rerun = std::make_unique<Rerun>(Rerun{.connection = std::move(_connection),
                                               .inputs = SnapshotManager::Instance->Snaps().inputs,
                                               .frame = Tickmanager::frame,
                                               .opHangarTurrets = opHangarTurrets,
                                               .opHangarPowerUps = opHangarPowerUps,
                                               .atStart = _atStart,
                                               .ratingAtStart = ratingAtStart,
                                               .ticksPerSecond = Tickmanager::ticksPerSecond,
                                               .timer = timer,
                                               .timeToStop = timeToStop,
                                               .peerMoves = _peerMoves,
                                               .replays = _replays});
    // Those of past frames that wait here have run, and are among the match's moves already.
    for (const auto& input : SnapshotManager::Instance->receivedInputs.All()) {
        // The current frame has not run yet, so its moves still count as waiting. Taking earlier
        // ones too would play them twice.
        if (input->frame >= Tickmanager::frame) rerun->inputs.push_back(input);
    }
    // Set before the load, so that `IsStartingOver` already holds and `Play` refuses moves made on
    // the board that is about to go.
    PendingRerun() = std::move(rerun);
    Tickmanager::SetAdditionalPlaybackSpeed(kPauseKey, 0);
    LevelSceneManager::Load(Scene::Name());
}

Task NetcodeManager::PlayOver() {
    // Raised before `PendingRerun` is emptied, so that `IsStartingOver` has no gap between the
    // two.
    isPlayingOver = true;
    const std::unique_ptr<Rerun> rerun = std::move(PendingRerun());
    co_await Frames(kFramesToSettle);
    // Restores what `Begin` had set, without calling it: `Begin` would take the new board's money
    // and hearts as the start of the match. With `_hasBegun` set, a repeated start message is
    // still refused.
    opHangarTurrets = rerun->opHangarTurrets;
    opHangarPowerUps = rerun->opHangarPowerUps;
    ratingAtStart = rerun->ratingAtStart;
    _atStart = rerun->atStart;
    _hasBegun = true;
    LevelManager& match = *LevelManager::Instance;
    // The replay spends and earns everything again, so it must set out from the sums at the start
    // and not from those the match had reached.
    match.Config->Money = _atStart.money;
    match.Money2 = _atStart.money2;
    match.Config->Health = _atStart.health;
    match.Health2 = _atStart.health2;
    SnapshotManager& snapshots = *SnapshotManager::Instance;
    for (const auto& input : rerun->inputs) {
        // Splits the moves at the frame reached. At 500, a move of frame 499 is replayed, while
        // one of frame 500 waits in the queue for `BeforeTick`, because that frame has yet to run.
        if (input->frame < rerun->frame) {
            snapshots.Snaps().inputs.push_back(input);
        } else {
            snapshots.receivedInputs.Add(input);
        }
    }
    _connection = std::move(rerun->connection);
    Tickmanager::ingame = true;
    _replayed = snapshots.Snaps().inputs;
    // The sort must be stable: moves of the same frame keep the order in which they came.
    // `BeforeReplayedTick` relies on the frames ascending.
    std::ranges::stable_sort(_replayed, {}, &NetworkInputs::frame);
    _nextReplayed = 0;
    // Runs all the ticks up to the frame reached within this call, so the pace and timers below
    // are set only after it, and the pause is lifted last.
    Tickmanager::rollBackTick(rerun->frame);
    _replayed.clear();
    Tickmanager::ticksPerSecond = rerun->ticksPerSecond;
    timer = rerun->timer;
    timeToStop = rerun->timeToStop;
    _peerMoves = rerun->peerMoves;
    _replays = rerun->replays;
    Tickmanager::SetAdditionalPlaybackSpeed(kPauseKey, 1);
    ShowCaughtUp();
    isPlayingOver = false;
}

void NetcodeManager::BeforeTick() {
    SnapshotManager& snapshots = *SnapshotManager::Instance;
    // Taken before this frame's moves run, so a snapshot shows the state that they start from, in
    // ordinary play as in a replay.
    if (Tickmanager::ingame && IsSnapshotDue() && !Tickmanager::rollback) snapshots.saveSnapShot();
    // Moves enter the history once they have run, and that history is what `StartOver` later
    // copies.
    for (const auto& input : ApplyDue(snapshots.receivedInputs.TakeDue(Tickmanager::frame))) snapshots.addInput(input);
}

void NetcodeManager::BeforeReplayedTick(uint32_t step) {
    // The first replayed step saves nothing, although a start at frame 0 would count as due.
    if (step > 0 && IsSnapshotDue()) {
        Log::Info("saving snapShot in rollback");
        SnapshotManager::Instance->saveSnapShot();
    }
    const uint32_t frame = Tickmanager::frame;
    // Goes on from where the last frame stopped. With moves at frames 10, 10 and 14, frame 10
    // takes two and leaves the index at 2; frames 11 to 13 find an empty range, and frame 14 takes
    // the third.
    const auto next = std::find_if(_replayed.begin() + static_cast<ptrdiff_t>(_nextReplayed), _replayed.end(),
                                   [&](const auto& move) { return move->frame >= frame; });
    const auto after = std::find_if(next, _replayed.end(), [&](const auto& move) { return move->frame != frame; });
    // The result is not added to the history, which holds these moves already.
    ApplyDue(NetworkInputList(next, after));
    _nextReplayed = static_cast<size_t>(after - _replayed.begin());
}

void NetcodeManager::HandleNetwork() {
    // Reads everything that has arrived and not just one message per frame. The condition is
    // tested again each time, because a disconnect inside the loop drops the connection.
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
    // A fault found anywhere below, also by the checks in `Accept`, costs one message and leaves
    // the connection open.
    try {
        WireReader reader(message);
        uint8_t channel = 0;
        reader.Read(channel);
        // Any byte can be cast to `Channel`, so an unknown one matches no case and falls through
        // to the throw.
        switch (Channel{channel}) {
            case Channel::Input: return Accept(NetworkInputs::Read(reader));
            case Channel::Lobby: return NetworkLobby::Read(reader)->Exe();
        }
        throw BadMessage("there is no such channel");
    } catch (const BadMessage& fault) {
        Log::Warning("A message of the duel is dropped: {}", fault.what());
    }
}

bool NetcodeManager::Allowance::Take(double now) {
    // Refills for the time passed, but never above `size`. For the peer's moves, 128 may come at
    // once; 63 frames later 8 more are there. A clock that steps back adds nothing.
    left = std::min(size, left + std::max(0.0, now - at) * perUnit);
    at = now;
    if (left < 1) return false;
    --left;
    return true;
}

// Every check comes before the move is stored. The allowance comes last, so that a move refused
// for another reason doesn't use it up.
void NetcodeManager::Accept(std::shared_ptr<NetworkInputs> input) {
    if (!input->Validate()) throw BadMessage("it names a kind that this duel lacks");
    const uint32_t now = Tickmanager::frame;
    // One for the frame about to run is still in time.
    const bool isLate = now > input->frame;
    // The frames are unsigned, so each difference is taken only once it is known which is larger.
    // At frame 1000, a move for 685 is still accepted and one for 684 is refused.
    if (isLate && now - input->frame > kFramesLateAtMost) throw BadMessage("it is for a frame long past");
    if (!isLate && input->frame - now > kFramesAheadAtMost) throw BadMessage("it is for a frame too far ahead");
    SnapshotManager& snapshots = *SnapshotManager::Instance;
    if (!isLate && snapshots.receivedInputs.CountAt(input->frame, false) >= kMostMovesInAFrame)
        throw BadMessage("its side has too many moves in that frame");
    if (!_peerMoves.Take(now)) throw BadMessage("its side sends moves faster than anyone plays");
    if (isLate) {
        // A late move goes straight into the history, since its frame won't come round again in
        // the queue; the replay then runs it where it belongs.
        Tickmanager::RollBack(snapshots.addInput(std::move(input)));
    } else {
        snapshots.receivedInputs.Add(std::move(input));
    }
}

int NetcodeManager::RateFor(int64_t frames, int roundTripMilliseconds) {
    const float seconds = SecondsToNextSync(roundTripMilliseconds);
    if (frames <= 0 || seconds <= 0) return 0;
    // With 63 frames to play and a round trip of 200 ms, 63 / 0.9 gives 70 ticks a second.
    return RoundToInt(std::min(static_cast<float>(frames) / seconds, kHighestTicksPerSecond));
}

void NetcodeManager::PaceTowards(int32_t futureFrame) {
    const int roundTrip = _connection ? _connection->RoundTripMilliseconds() : 0;
    // Widened to 64 bits so that a client already past the target gets a negative count, and with
    // it a rate of 0, rather than a huge unsigned one.
    Tickmanager::ticksPerSecond = RateFor(int64_t{futureFrame} - Tickmanager::frame, roundTrip);
    timer = 0;
    timeToStop = SecondsToNextSync(roundTrip);
}

void NetcodeManager::Begin(OrderedMap<std::string, std::vector<int>> turrets, OrderedMap<std::string, int> powerUps) {
    // Once only: the same message again would change the opponent's hangar in mid-match, and the money and hearts from
    // which the match is played over.
    if (std::exchange(_hasBegun, true)) return Log::Warning("The duel has begun already");
    opHangarTurrets = std::move(turrets);
    opHangarPowerUps = std::move(powerUps);
    const LevelManager& match = *LevelManager::Instance;
    // Taken before the pause is lifted, while neither side has spent or lost anything in the
    // match.
    _atStart = {
        .money = match.Config->Money, .money2 = match.Money2, .health = match.Config->Health, .health2 = match.Health2};
    Tickmanager::SetAdditionalPlaybackSpeed(kPauseKey, 1);
    Tickmanager::ingame = true;
    Log::Info("Game start");
}

void NetcodeManager::sendMsg(const auto& message) {
    WireWriter writer;
    message.Serialize(writer);
    if (!_connection || !_connection->Send(writer.Bytes())) Log::Warning("Something went wrong during connect");
}

void NetcodeManager::sendSnapshotHash(const Snapshot& snapshot) {
    SnapshotHash message;
    message.hash1 = SnapshotManager::ComputeHash(snapshot, true);
    message.hash2 = SnapshotManager::ComputeHash(snapshot, false);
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
    // Before both sides are there, or while the board that it was chosen on is built again, the other client would
    // never learn of it.
    if (!Tickmanager::ingame) return Log::Warning("A move is dropped: the duel has not begun");
    if (IsStartingOver()) return Log::Warning("A move is dropped: the duel is being played over");
    // The frame must be stamped before sending, because it is part of the message. The side is not
    // sent: each client marks its own moves as player 1, so the same move belongs to opposite
    // sides on the two boards.
    input->frame = Tickmanager::frame + 1;
    input->isPlayer1 = true;
    sendMsg(*input);
    // The player's own move waits in the same queue as the peer's, so both run at the same point
    // of a tick.
    SnapshotManager::Instance->receivedInputs.Add(std::move(input));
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
    // This limit moves with the player's own waves and also resizes the shaded zone; the
    // opponent's, set in `OnStart`, has nothing to draw here.
    posLimit = LimitFrom(wave);
    Tween::ScaleX(_zoneParent, ZoneWidth(), 0.5f).With(Ease::OutCubic);
}

float NetcodeManager::LimitFrom(int wave) const {
    float limit = wavePos.at(0).pos;
    for (const WavePos& step : wavePos) {
        // Stops at the first later step, so the list must ascend by wave. With steps at waves 0
        // and 10, wave 9 still has the first limit and wave 10 the second.
        if (wave < step.wave) break;
        limit = step.pos;
    }
    return limit;
}

// The zone reaches in from far beyond the right edge of the board.
float NetcodeManager::ZoneWidth() const {
    // The limit is in tenths of a cell, hence the 10: a limit of 100 gives a width of 12.5, and
    // one of 150 gives 7.5. The zone shrinks as the limit moves right.
    return posLimit / -10 + 22.5f;
}

}  // namespace redoubt
