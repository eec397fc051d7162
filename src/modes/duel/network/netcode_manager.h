#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "level/match/opponent.h"

namespace redoubt {

class NetworkInputs;
struct Snapshot;
class UdpTransport;
struct PowerUpSO;
struct TurretSO;

/// The client of a duel between two people. Both run the same simulation and exchange only their moves, each stamped
/// with its frame, through a server (the settings `duel_server` and `duel_port`) that also sets their pace.
class NetcodeManager : public Component, public Opponent::Lockstep, public Opponent {
public:
    /// Only in a networked duel.
    static inline Ref<NetcodeManager> Instance;
    /// Seconds between two of the server's `Sync` messages.
    static constexpr float serverSyncInterval = 1;
    /// The playback factor that holds the match until both sides are there.
    static constexpr const char* kPauseKey = "netcode";
    /// The server keeps both clients within a few seconds of each other, and all the moves that a person makes while
    /// the match stands waiting for its pace go into one frame, which the link's five seconds of silence cut short. A
    /// peer's moves beyond either limit would only be kept until their frame came, so a peer that floods them is
    /// refused. The first is a minute at the usual pace.
    static constexpr uint32_t kFramesAheadAtMost = 3780;
    static constexpr size_t kMostMovesInAFrame = 64;
    /// Nor is any client in step five seconds behind the other, so a move for a frame further back is refused too;
    /// should it be real, the server's `Desync` brings both together again.
    static constexpr uint32_t kFramesLateAtMost = 315;
    /// A peer's moves come at a person's pace: twice a frame's most at once, and then eight a second.
    static constexpr double kPeerMovesAtOnce = 2.0 * kMostMovesInAFrame;
    static constexpr double kPeerMovesPerFrame = 8.0 / 63;
    /// The match is played over at most three times at once, and then once in ten seconds, however often moves come
    /// late: each time the player waits for the board to be built again. A late move that comes meanwhile waits for the
    /// next time, and is played in its own frame then.
    static constexpr double kReplaysAtOnce = 3;
    static constexpr double kReplaysPerSecond = 0.1;

    NetcodeManager();
    ~NetcodeManager() override;

    /// The ticks a second that play so many frames before the next `Sync` is due; 0 if there is nothing to play, or no
    /// time.
    static int RateFor(int64_t frames, int roundTripMilliseconds);

    /// What `towerType` and `powerupType` count in.
    std::vector<Asset<TurretSO>> turretsData;
    std::vector<Asset<PowerUpSO>> powerupData;
    OrderedMap<std::string, std::vector<int>> opHangarTurrets;
    OrderedMap<std::string, int> opHangarPowerUps;
    /// The player's rating when the duel began. A loss costs 10 here too.
    int ratingAtStart = 0;

    /// In tenths of a cell, as the builder sees the board. Each side's limit follows its own waves, which may be ahead
    /// of the other's.
    bool MayBuildAt(int x, bool isPlayer1) const { return static_cast<float>(x) < (isPlayer1 ? posLimit : posLimit2); }
    bool MayBuildAt(int x) const override { return MayBuildAt(x, true); }
    int PowerUpLevel(const std::string& name) const override { return opHangarPowerUps.ValueOr(name, -1); }
    /// The next number of that side's turrets (`TurretCell::index`), so that both clients name each turret alike.
    int NameNewTurret(bool isPlayer1) { return _built[isPlayer1 ? 0 : 1]++; }

    /// The board changes when the move is carried out, in the next frame.
    void sendCreateMsg(Asset<TurretSO> turret, int16_t x, int16_t y) override;
    void sendUpgradeMsg(int turretIndex) override;
    void sendSellMsg(int turretIndex) override;
    void sendPointerMsg(int16_t x, int16_t y) override;
    void sendPowerupMsg(Asset<PowerUpSO> powerUp, int16_t x, int16_t y) override;

    /// Tells the server how each side stands in the snapshot, the player's first, so that it can compare them with the
    /// other client's, which sees the sides the other way round.
    void sendSnapshotHash(const Snapshot& snapshot);

    /// Acts on a message from the server. One that is malformed or out of range is dropped with a warning.
    void Receive(std::string_view message);
    /// A move has come for a frame already played, or the server has found the clients apart: at the end of the frame
    /// the board is built again and the whole match played over to where it was, with every move in its own frame.
    void StartOverSoon() override { _isStartOverDue = true; }
    /// Between the request and the end of the replay.
    static bool IsStartingOver();
    void PaceTowards(int32_t futureFrame);
    /// Saves a snapshot when one is due, and carries out the moves of the frame about to be ticked.
    void BeforeTick() override;
    /// Carries out the moves that the match had made in the frame about to be played again.
    void BeforeReplayedTick(uint32_t step) override;
    /// Both sides are there: the match starts with the opponent's hangar. Later calls change nothing.
    void Begin(OrderedMap<std::string, std::vector<int>> turrets, OrderedMap<std::string, int> powerUps);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStart() override;
    void FrameUpdate() override;
    void OnDestroyed() override;

private:
    /// Up to `size` at once, and then `perUnit` for each unit that the clock moves on.
    struct Allowance {
        double size = 0;
        double perUnit = 0;
        double left = size;
        double at = 0;

        /// Whether one may be had at that time; if so, it is.
        bool Take(double now);
    };

    /// From that wave on, the build limit lies there.
    struct WavePos {
        int wave = 0;
        float pos = 0;

        void Describe(Fields& fields);
    };

    /// What goes on from one board to the next when the match is played over.
    struct Rerun;
    /// Held while the board is built again.
    static std::unique_ptr<Rerun>& PendingRerun();

    void HandleNetwork();
    void StartOver();
    Task PlayOver();
    void Accept(std::shared_ptr<NetworkInputs> input);
    void Play(std::shared_ptr<NetworkInputs> input);
    void sendMsg(const auto& message);
    void ReportLoaded();
    void findWavePos(int wave);
    float LimitFrom(int wave) const;
    float ZoneWidth() const;

    std::vector<WavePos> wavePos;
    /// Shades the cells beyond the build limit.
    Ref<Object> _zoneParent;
    float posLimit = 0;
    /// The opponent's, as it sees its board.
    float posLimit2 = 0;
    /// Seconds since the last `Sync`, and those after which the match stops to wait for the next.
    float timer = 0;
    float timeToStop = 0;
    /// Null once the server has gone.
    std::unique_ptr<UdpTransport> _connection;
    /// Turrets built so far, the player's and the opponent's.
    std::array<int, 2> _built{};
    bool _isStartOverDue = false;
    /// While the match is played over: its moves by frame, each frame's in the order they came, so that every frame
    /// takes its own from the front rather than looking through all of them. Late in a long duel that search was half
    /// of the replay.
    std::vector<std::shared_ptr<NetworkInputs>> _replayed;
    size_t _nextReplayed = 0;
    /// The peer's moves, by the match's frame, and the times the match is played over, by real time.
    Allowance _peerMoves{.size = kPeerMovesAtOnce, .perUnit = kPeerMovesPerFrame};
    Allowance _replays{.size = kReplaysAtOnce, .perUnit = kReplaysPerSecond};
    bool _isFirstFrame = true;
    bool _hasBegun = false;
    /// Both sides' money and hearts as the match began, from which it is played over.
    struct Purse {
        int money = 0;
        int money2 = 0;
        uint8_t health = 0;
        uint8_t health2 = 0;
    } _atStart;
};

}  // namespace redoubt
