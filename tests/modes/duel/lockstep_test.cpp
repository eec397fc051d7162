#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "base/files.h"
#include "base/json.h"
#include "base/numbers.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/frame.h"
#include "engine/scene/random.h"
#include "engine/text/label.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/board/path_cell.h"
#include "level/clock/tickmanager.h"
#include "level/damage/base_damageable.h"
#include "level/hud/top_right_buttons.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "level/save_wave/wave_saver.h"
#include "level/waves/wave_spawner.h"
#include "modes/duel/duel_season.h"
#include "modes/duel/network/netcode_manager.h"
#include "modes/duel/network/network_lobby.h"
#include "modes/duel/network/snapshot_manager.h"
#include "modes/duel/network/wire.h"
#include "platform/network/udp_transport.h"
#include "platform/settings.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

std::string Encoded(const auto& message) {
    WireWriter writer;
    message.Serialize(writer);
    return writer.Bytes();
}

/// A place on this board as the peer sees it: half a turn about the middle of the cell (0, 0), in tenths of a cell.
glm::ivec2 AsThePeerSees(Vec2 place) {
    return {RoundToInt((1 - place.x) * 10), RoundToInt((1 - place.y) * 10)};
}

/// A one-cell piece of this board as the peer's moves name it: the lower left corner of its square in tenths of a
/// cell, as builds name their cells, with both signs changed.
template <class Input>
Input On(const BaseCell& cell, Input input = {}) {
    input.posX = static_cast<int16_t>(-RoundToInt((cell.Center().x - 0.5f) * 10));
    input.posY = static_cast<int16_t>(-RoundToInt((cell.Center().y - 0.5f) * 10));
    return input;
}

/// The peer's move, stamped for the next frame as its client stamps it, and the two ticks in which it comes and runs.
void PeerPlays(auto input) {
    input.frame = Tickmanager::frame + 1;
    NetcodeManager::Instance->Receive(Encoded(input));
    for (int tick = 0; tick < 2; ++tick) Tickmanager::rawTick();
}

/// A game inside a networked duel, whose server is expected on that port.
struct DuelClient : TestGame {
    DuelClient(const std::string& scene, int port, int rating = 0)
        : TestGame([&] { Settings::Set("duel_port", port); }) {
        GameStateManager::AddDuel();
        GameStateManager::State->Duel->mmr = rating;
        GameManager::SetCurrentSeason(SeasonNumbers::kDuel);
        LevelSceneManager::Load(scene);
        RunUntil([] { return NetcodeManager::Instance && !LevelSceneManager::IsLoading(); });
    }
};

/// A game in a networked duel on the test board, with a server of its own on a loopback port that takes what it sends.
struct NetworkDuel {
    explicit NetworkDuel(int rating = 0)
        : server(UdpTransport::Listen("127.0.0.1", 0, 1)), client("Duel-Network", server->Port(), rating) {}

    std::unique_ptr<UdpTransport> server;
    DuelClient client;
};

/// The server's word that both sides are there, which starts the match.
NetcodeManager& StartWithBothSides() {
    NetcodeManager& duel = *NetcodeManager::Instance;
    duel.Receive(Encoded(BothConnected()));
    return duel;
}

TEST(Lockstep, ThePeerMovesOnlyItsOwnTurretsOnTheMirroredBoard) {
    const NetworkDuel game;
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);
    NetcodeManager& duel = StartWithBothSides();

    duel.sendCreateMsg(duel.turretsData[0], -30, 10);
    CreateTowerInput create;
    create.posX = -30;
    create.posY = 10;
    PeerPlays(create);
    create.posY = 0;
    create.towerType = 200;
    PeerPlays(create);
    create.towerType = 0;
    create.posX = 30;
    PeerPlays(create);
    const auto& turrets = TurretCell::AvailableTurrets;
    ASSERT_EQ(turrets.size(), 2u);
    const Ref<TurretCell> own = turrets[0];
    const Ref<TurretCell> theirs = turrets[1];
    EXPECT_EQ(theirs->Pivot(), Vec2(3, -1));
    EXPECT_EQ(own->index, 0);
    EXPECT_EQ(theirs->index, 0) << "each side counts its own";

    // The peer's moves name its own turrets, whatever this player has.
    UpgradeTowerInput upgrade;
    DeleteTowerInput sell;
    for (const int index : {1, 9}) {
        upgrade.towerIndex = sell.towerIndex = static_cast<uint8_t>(index);
        PeerPlays(upgrade);
        PeerPlays(sell);
    }
    EXPECT_EQ(turrets.size(), 2u);
    EXPECT_EQ(own->upgrade->Level, 0);
    EXPECT_EQ(theirs->upgrade->Level, 0);
    upgrade.towerIndex = sell.towerIndex = 0;
    PeerPlays(upgrade);
    EXPECT_EQ(own->upgrade->Level, 0);
    EXPECT_EQ(theirs->upgrade->Level, 1);
    PeerPlays(sell);
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_EQ(turrets[0], own);
    EXPECT_TRUE(ReadFile(game.client.Path() / "snapshots/0.txt").ends_with("\nInput Count=0"));

    duel.Receive(Encoded(MatchClosed()));
    TestGame::RunUntil([] { return Scene::Name() == "Menu"; });
    EXPECT_EQ(Tickmanager::ticksPerSecond, 63);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);
    EXPECT_FALSE(Tickmanager::ingame) << "the next duel waits for both sides again";
}

// Each side pays when its move runs, on both clients alike, and a move that its side cannot pay for does not run.
TEST(Lockstep, AMoveRunsOnlyIfItsSideCanPayForIt) {
    const NetworkDuel game;
    NetcodeManager& duel = StartWithBothSides();
    LevelManager& match = *LevelManager::Instance;
    const Asset<TurretSO> mg = duel.turretsData[0];
    CreateTowerInput create;
    create.posX = -30;
    create.posY = 10;

    struct Case {
        int money;
        size_t turretsAfter;
        int moneyAfter;
    };
    for (const Case& step : {Case{mg->Price - 1, 0, mg->Price - 1}, Case{mg->Price, 1, 0}}) {
        SCOPED_TRACE(step.money);
        match.Config->Money = match.Money2 = step.money;
        duel.sendCreateMsg(mg, -30, 10);
        PeerPlays(create);
        EXPECT_EQ(TurretCell::AvailableTurrets.size(), 2 * step.turretsAfter);
        EXPECT_EQ(match.Config->Money, step.moneyAfter);
        EXPECT_EQ(match.Money2, step.moneyAfter);
    }

    // With nothing left, an upgrade does not run; a sale refunds what the turret is worth.
    UpgradeTowerInput upgrade;
    duel.sendUpgradeMsg(0);
    PeerPlays(upgrade);
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) EXPECT_EQ(turret->upgrade->Level, 0);
    const int refund = TurretTrade::RefundOf(*TurretCell::AvailableTurrets[0]->upgrade);
    duel.sendSellMsg(0);
    PeerPlays(DeleteTowerInput());
    EXPECT_TRUE(TurretCell::AvailableTurrets.empty());
    EXPECT_EQ(match.Config->Money, refund);
    EXPECT_EQ(match.Money2, refund);
}

// Each side may build as far as its own waves allow: one side's waves may run ahead of the other's, and both clients
// must still agree on which builds run.
TEST(Lockstep, EachSidesBuildLimitFollowsItsOwnWaves) {
    const NetworkDuel game;
    NetcodeManager& duel = StartWithBothSides();
    // The peer's x, as it names a cell of this board that is free.
    const auto freeCellOfThePeerAt = [](int x) {
        const auto cell =
            std::ranges::find_if(EmptyCell::AvailableEmpties, [&](const auto& free) { return free->x == -x; });
        if (cell == EmptyCell::AvailableEmpties.end()) throw std::runtime_error("no free cell there");
        CreateTowerInput build;
        build.posX = static_cast<int16_t>(x);
        build.posY = static_cast<int16_t>(-(*cell)->y);
        return build;
    };
    const auto peersTurrets = [] {
        return std::ranges::count_if(TurretCell::AvailableTurrets,
                                     [](const auto& turret) { return !turret->isPlayer1; });
    };

    // The peer's second wave lets it build up to 30; this player's side is still in its first.
    WaveSpawner::OnWaveStarted2.Emit(2);
    EXPECT_FALSE(duel.MayBuildAt(10));
    PeerPlays(freeCellOfThePeerAt(10));
    EXPECT_EQ(peersTurrets(), 1);
    PeerPlays(freeCellOfThePeerAt(50));
    EXPECT_EQ(peersTurrets(), 1) << "beyond the peer's limit";

    // This player's side is ahead now: that moves its own limit only.
    WaveSpawner::OnWaveStarted.Emit(4);
    EXPECT_TRUE(duel.MayBuildAt(50));
    PeerPlays(freeCellOfThePeerAt(50));
    EXPECT_EQ(peersTurrets(), 1) << "the peer's limit stays where its own wave put it";
}

TEST(Lockstep, ALostDuelShowsWhatItCostTheRating) {
    const NetworkDuel game(30);
    StartWithBothSides();
    LevelManager& match = *LevelManager::Instance;
    match.Config->Health = 1;
    match.HealthLose();
    TestGame::RunUntil([] { return UIManager::IsShowingUI(ScreenIds::UIGameOverBannerScreen); });
    Frame::Run();
    const Ref<UIScreen> lost = UIManager::GetOpenUI(ScreenIds::UIGameOverBannerScreen);
    const Ref<Object> row = lost->Host().Find("Panel/Body/DuelRating");
    EXPECT_TRUE(row->IsActiveInScene());
    EXPECT_EQ(row->Find("Value")->Get<Label>()->Text(), "20");
    EXPECT_EQ(row->Find("Change")->Get<Label>()->Text(), "-10");
}

TEST(Lockstep, APointerMarksAnObstacleForTheMoversTurrets) {
    const NetworkDuel game;
    StartWithBothSides();
    const auto pointerAt = [](const BaseCell& cell) { return On<ObstaclePointerInput>(cell); };
    ASSERT_FALSE(ObstacleCell::AvailableObstacles.empty());
    const Ref<ObstacleCell> rock = ObstacleCell::AvailableObstacles[0];

    ObstaclePointer::Instance->Choose(rock);
    EXPECT_FALSE(ObstaclePointer::Cell) << "the tap is a move for the next frame";
    PeerPlays(pointerAt(*rock));
    EXPECT_EQ(ObstaclePointer::Cell, rock);
    EXPECT_EQ(ObstaclePointer::Cell2, rock);
    PeerPlays(pointerAt(*rock));
    EXPECT_FALSE(ObstaclePointer::Cell2) << "a second one takes the mark off";
    PeerPlays(pointerAt(*PathCell::AvailablePaths.at(0)));
    EXPECT_FALSE(ObstaclePointer::Cell2) << "nothing stands there";

    CreateTowerInput build;
    build.posX = -30;
    build.posY = 10;
    PeerPlays(build);
    ASSERT_EQ(TurretCell::AvailableTurrets.size(), 1u);
    PeerPlays(pointerAt(*TurretCell::AvailableTurrets[0]));
    EXPECT_FALSE(ObstaclePointer::Cell2) << "the peer does not mark its own turret";
}

// Two clients see one frame's moves the other way round: each has its own as the player's. They run them alike.
TEST(Lockstep, BothClientsRunAFramesMovesInOneOrder) {
    const auto move = [](auto input, bool isPlayer1) {
        input.isPlayer1 = isPlayer1;
        return std::make_shared<decltype(input)>(input);
    };
    CreateTowerInput here;
    here.posX = -20;
    here.posY = 10;
    CreateTowerInput there = here;
    there.posY = 30;
    UpgradeTowerInput upgrade;
    upgrade.towerIndex = 4;
    // As each client has them: the leader's moves are "own" on the first, "theirs" on the second.
    const NetworkInputList onLeader{move(upgrade, true), move(there, false), move(here, true)};
    const NetworkInputList onFollower{move(there, true), move(upgrade, false), move(here, false)};
    const auto sequence = [](const NetworkInputList& due, bool isLeader) {
        std::vector<std::string> seen;
        for (const auto& input : SnapshotManager::InPlayOrder(due))
            seen.push_back(fmt::format("{} by {}", Encoded(*input), input->isPlayer1 == isLeader ? "leader" : "other"));
        return seen;
    };
    const std::vector<std::string> leaderRuns = sequence(onLeader, true);
    EXPECT_EQ(sequence(onFollower, false), leaderRuns);
    EXPECT_TRUE(leaderRuns.front().ends_with("by other")) << "its moves come first byte by byte";
    EXPECT_TRUE(leaderRuns[1].starts_with(Encoded(upgrade))) << "each side keeps the order it sent them in";

    // Builds of both sides on one cell: (-20, 10) for one is (20, -10) for the other.
    CreateTowerInput mirrored = here;
    mirrored.posX = 20;
    mirrored.posY = -10;
    const NetworkInputList clash{move(here, true), move(mirrored, false), move(there, false)};
    const NetworkInputList ordered = SnapshotManager::InPlayOrder(clash);
    std::vector<bool> contested;
    for (const auto& input : ordered) contested.push_back(static_cast<CreateTowerInput&>(*input).isContested);
    EXPECT_EQ(std::ranges::count(contested, true), 2);
    EXPECT_FALSE(static_cast<CreateTowerInput&>(*clash[2]).isContested);
}

TEST(Lockstep, PowerUpsTravelLikeTurretsAndAreKeptInTheSnapshot) {
    const NetworkDuel game;
    NetcodeManager& duel = StartWithBothSides();
    const Vec2 road = PathCell::AvailablePaths.at(0)->Center();
    PowerupPool::PlaceForPlayer(duel.powerupData[1], road);
    EXPECT_TRUE(PowerUpBase::powerups.empty()) << "It waits for the next frame";

    PowerupInput mine = On<PowerupInput>(*PathCell::AvailablePaths.at(0));
    mine.frame = Tickmanager::frame;
    PowerupInput offTheRoad = On(*EmptyCell::AvailableEmpties.at(0), mine);
    PowerupInput unknown = mine;
    unknown.powerupType = static_cast<uint8_t>(duel.powerupData.size());
    for (const PowerupInput* input : {&mine, &offTheRoad, &unknown}) duel.Receive(Encoded(*input));
    EXPECT_EQ(SnapshotManager::Instance->receivedInputs.size(), 3u) << "the unknown kind is dropped at once";
    for (int tick = 0; tick < 2; ++tick) Tickmanager::rawTick();

    const auto& placed = PowerUpBase::powerups;
    ASSERT_EQ(placed.size(), 2u) << "the one off the road is dropped when it runs";
    EXPECT_FALSE(placed[0]->isPlayer1);
    EXPECT_EQ(placed[0]->myConfig, duel.powerupData[0]);
    EXPECT_TRUE(placed[1]->isPlayer1);
    for (const Ref<PowerUpBase>& powerUp : placed) EXPECT_EQ(powerUp->Position(), road);

    PowerupInput late = mine;
    late.frame = Tickmanager::frame - 1;
    duel.Receive(Encoded(late));
    Tickmanager::rawTick();
    EXPECT_EQ(placed.size(), 2u) << "it is played in its frame once the frame is over and the board built again";
    SnapshotManager::Instance->saveSnapShot();
    const Snapshot& snapshot = SnapshotManager::Instance->Snaps();
    EXPECT_EQ(snapshot.inputs.size(), 4u);
    ASSERT_EQ(snapshot.powerups.size(), 2u);
    EXPECT_FALSE(snapshot.powerups[0].isPlayer1);
    EXPECT_EQ(snapshot.powerups[1].info, duel.powerupData[1]);
    EXPECT_EQ(snapshot.powerups[1].pos, road);
    EXPECT_EQ(snapshot.powerupTimers.size(), duel.powerupData.size());
}

// Two clients whose turrets differ have drifted apart, though every enemy stands alike; the other client, which sees
// the board half a turn round, finds the same hashes the other way round.
TEST(Lockstep, TheSnapshotHashTellsApartBoardsThatDifferOnlyInATurret) {
    const NetworkDuel game;
    NetcodeManager& duel = StartWithBothSides();
    LevelManager::Instance->Config->Money = LevelManager::Instance->Money2 = 1000;
    duel.sendCreateMsg(duel.turretsData[0], -30, 10);
    CreateTowerInput theirs;
    theirs.posX = -30;
    theirs.posY = 0;
    PeerPlays(theirs);
    ASSERT_EQ(TurretCell::AvailableTurrets.size(), 2u);
    const auto hashes = [](const Snapshot& snapshot) {
        return std::pair(SnapshotManager::ComputeHash(snapshot, true), SnapshotManager::ComputeHash(snapshot, false));
    };
    Snapshot before;
    before.Capture();
    const auto [own, peers] = hashes(before);
    const auto peersTurret = std::ranges::find(before.turrets, false, &TurretSnap::isPlayer1) - before.turrets.begin();
    EXPECT_GT(before.turrets.at(peersTurret).health, 0);

    const auto other = [&](std::function<void(TurretSnap&)> change) {
        Snapshot changed = before;
        change(changed.turrets.at(peersTurret));
        return hashes(changed);
    };
    const std::pair<std::string, std::function<void(TurretSnap&)>> changes[] = {
        {"level", [](TurretSnap& turret) { ++turret.level; }},
        {"kind", [&](TurretSnap& turret) { turret.turretSo = duel.turretsData[1]; }},
        {"cell", [](TurretSnap& turret) { turret.pos.y += 1; }},
        {"name", [](TurretSnap& turret) { ++turret.index; }},
        {"load", [](TurretSnap& turret) { ++turret.shootCountDown; }},
        {"health", [](TurretSnap& turret) { turret.health -= 1; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        EXPECT_EQ(other(change).first, own);
        EXPECT_NE(other(change).second, peers);
    }
    Snapshot more = before;
    more.turrets.push_back(more.turrets.at(peersTurret));
    EXPECT_NE(hashes(more).second, peers) << "one turret more";

    // Where a head points is worked out on each board and may round apart; it does not count.
    Snapshot mirrored = before;
    std::swap(mirrored.sides[0], mirrored.sides[1]);
    for (TurretSnap& turret : mirrored.turrets) {
        turret.isPlayer1 = !turret.isPlayer1;
        turret.pos = Vec2(1, 1) - turret.pos;
        turret.q = -turret.q + Vec2(1e-6f, 0);
    }
    EXPECT_EQ(hashes(mirrored), std::pair(peers, own));
}

// A peer that floods moves is refused what no person could send: moves for frames more than a minute ahead, or more
// than a frame can take. What is kept waits by frame, and each tick runs its own in the order they came.
TEST(Lockstep, APeerCannotFloodTheDuelWithMoves) {
    const NetworkDuel game;
    NetcodeManager& duel = StartWithBothSides();
    const WaitingMoves& waiting = SnapshotManager::Instance->receivedInputs;
    const uint32_t next = Tickmanager::frame + 1;
    ObstaclePointerInput mark;  // On nothing: it runs, and changes nothing.
    mark.posX = 500;
    const auto send = [&](uint32_t frame, int16_t y = 0) {
        mark.frame = frame;
        mark.posY = y;
        duel.Receive(Encoded(mark));
    };

    send(Tickmanager::frame + NetcodeManager::kFramesAheadAtMost + 1);
    send(UINT32_MAX);
    EXPECT_EQ(waiting.size(), 0u);
    send(Tickmanager::frame + NetcodeManager::kFramesAheadAtMost);
    send(next + 1);
    for (int move = 0; move < 100; ++move) send(next, static_cast<int16_t>(move));
    EXPECT_EQ(waiting.size(), NetcodeManager::kMostMovesInAFrame + 2);
    duel.sendPointerMsg(600, 0);
    EXPECT_EQ(waiting.size(), NetcodeManager::kMostMovesInAFrame + 3) << "the player's own moves are not the peer's";

    const size_t played = SnapshotManager::Instance->Snaps().inputs.size();
    Tickmanager::rawTick();
    Tickmanager::rawTick();
    const NetworkInputList& ran = SnapshotManager::Instance->Snaps().inputs;
    ASSERT_EQ(ran.size(), played + NetcodeManager::kMostMovesInAFrame + 1);
    std::vector<int> order;
    for (size_t index = played; index < ran.size(); ++index) {
        EXPECT_EQ(ran[index]->frame, next);
        if (!ran[index]->isPlayer1) order.push_back(static_cast<ObstaclePointerInput&>(*ran[index]).posY);
    }
    EXPECT_TRUE(std::ranges::is_sorted(order)) << "the peer's moves run in the order they came";
    EXPECT_EQ(waiting.size(), 2u) << "the later ones wait";
}

// Moves sent at a person's pace all run; a flood adds no more than such a pace would, however it stamps them.
TEST(Lockstep, APeerFloodingMovesAddsNoMoreThanAPersonCould) {
    const NetworkDuel game;
    NetcodeManager& duel = StartWithBothSides();
    const NetworkInputList& ran = SnapshotManager::Instance->Snaps().inputs;
    ObstaclePointerInput mark;  // On nothing: it runs, and changes nothing.
    mark.posX = 500;
    const auto playSeconds = [&](int seconds, int movesPerFrame) {
        for (int tick = 0; tick < seconds * 63; ++tick) {
            for (int move = 0; move < movesPerFrame; ++move) {
                mark.frame = Tickmanager::frame + 1;
                duel.Receive(Encoded(mark));
            }
            Tickmanager::rawTick();
        }
    };

    playSeconds(2, 1);
    const size_t paced = ran.size();
    EXPECT_GT(paced, 2 * 63 / 2) << "a burst and then eight a second";
    playSeconds(10, 20);
    const double most = NetcodeManager::kPeerMovesAtOnce + 10 * 63 * NetcodeManager::kPeerMovesPerFrame + 1;
    EXPECT_LE(static_cast<double>(ran.size() - paced), most);
    EXPECT_GE(static_cast<double>(ran.size() - paced), 10 * 8);
}

// A move too late for its frame has the match played over, but no peer can keep the player waiting for that: a move
// more than five seconds late is refused, and replays come at most a few at once and then one in ten seconds. One that
// has to wait still plays in its own frame.
TEST(Lockstep, APeerCannotHaveTheDuelPlayedOverAgainAndAgain) {
    const NetworkDuel game;
    StartWithBothSides();
    for (uint32_t tick = 0; tick < 2 * NetcodeManager::kFramesLateAtMost; ++tick) Tickmanager::rawTick();
    ObstaclePointerInput mark;
    mark.posX = 500;
    std::set<int16_t> sent;
    const auto sendLate = [&](uint32_t framesAgo) {
        mark.frame = Tickmanager::frame - framesAgo;
        ++mark.posY;
        NetcodeManager::Instance->Receive(Encoded(mark));
        if (framesAgo <= NetcodeManager::kFramesLateAtMost) sent.insert(mark.posY);
    };
    int replays = 0;
    // Each frame, while the match is not being played over, the peer may send a late move and a tick may run.
    const auto runSeconds = [&](int seconds, const std::function<void()>& inEachFrame = {}) {
        for (int step = 0; step < seconds * 60; ++step) {
            if (!NetcodeManager::IsStartingOver() && inEachFrame) inEachFrame();
            const bool wasStartingOver = NetcodeManager::IsStartingOver();
            Frame::Run();
            if (!wasStartingOver && NetcodeManager::IsStartingOver()) ++replays;
        }
    };
    const auto ranLate = [] {
        std::set<int16_t> marks;
        for (const auto& input : SnapshotManager::Instance->Snaps().inputs) {
            if (!input->isPlayer1) marks.insert(static_cast<ObstaclePointerInput&>(*input).posY);
        }
        return marks;
    };

    sendLate(NetcodeManager::kFramesLateAtMost + 1);
    runSeconds(1);
    EXPECT_EQ(replays, 0);
    EXPECT_TRUE(ranLate().empty());
    sendLate(NetcodeManager::kFramesLateAtMost);
    runSeconds(1);
    EXPECT_EQ(replays, 1);

    // A late move in every frame for twenty seconds, while the match goes on.
    runSeconds(20, [&] {
        sendLate(1);
        Tickmanager::rawTick();
    });
    EXPECT_LE(replays, 1 + NetcodeManager::kReplaysAtOnce + 20 * NetcodeManager::kReplaysPerSecond);
    EXPECT_GT(ranLate().size(), static_cast<size_t>(replays)) << "many moves wait for one replay";
    runSeconds(2, [] { Tickmanager::rawTick(); });
    const uint32_t reached = Tickmanager::frame;
    const int before = replays;
    sendLate(2);
    runSeconds(11);
    EXPECT_EQ(replays, before + 1);
    EXPECT_EQ(Tickmanager::frame, reached);
    std::set<int16_t> kept;
    std::ranges::set_intersection(ranLate(), sent, std::inserter(kept, kept.end()));
    EXPECT_EQ(kept, ranLate()) << "only moves sent in time are kept";
    EXPECT_TRUE(ranLate().contains(mark.posY)) << "the last one, which waited, is kept";
}

// The server starts a duel once. Should it say so again, the running match keeps the opponent's hangar, and the money
// from which it is played over.
TEST(Lockstep, ASecondStartChangesNothingOfTheRunningDuel) {
    const NetworkDuel game;
    StartWithBothSides();
    const int money = LevelManager::Instance->Config->Money;
    const int price = NetcodeManager::Instance->turretsData[0]->Price;
    NetcodeManager::Instance->sendCreateMsg(NetcodeManager::Instance->turretsData[0], -30, 10);
    for (int tick = 0; tick < 2; ++tick) Tickmanager::rawTick();
    ASSERT_EQ(LevelManager::Instance->Config->Money, money - price);

    BothConnected again;
    again.PowerUpUpgrades = {{"Teleport", 4}};
    NetcodeManager::Instance->Receive(Encoded(again));
    EXPECT_TRUE(NetcodeManager::Instance->opHangarPowerUps.empty());

    // A mark on nothing, too late for its frame: the match is played over from its start.
    ObstaclePointerInput late;
    late.posX = 500;
    late.frame = Tickmanager::frame - 1;
    const uint32_t reached = Tickmanager::frame;
    NetcodeManager::Instance->Receive(Encoded(late));
    Frame::Run();
    TestGame::RunUntil([] { return !NetcodeManager::IsStartingOver(); });
    EXPECT_EQ(Tickmanager::frame, reached);
    EXPECT_EQ(TurretCell::AvailableTurrets.size(), 1u);
    EXPECT_EQ(LevelManager::Instance->Config->Money, money - price) << "it pays for its turret once";
}

TEST(Lockstep, ADesyncBeforeTheStartStartsNothing) {
    const NetworkDuel game;
    NetcodeManager::Instance->Receive(Encoded(Desync()));
    for (int frame = 0; frame < 10; ++frame) Frame::Run();
    EXPECT_FALSE(NetcodeManager::IsStartingOver());
    EXPECT_FALSE(Tickmanager::ingame);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0) << "it waits for both sides";
}

// Two people's duel keeps the server's pace: no pause, menu, dialog or speed of one client holds it or speeds it up,
// and no stored wave of the player's takes its place.
TEST(Lockstep, NoClientHoldsTheDuel) {
    const NetworkDuel game;
    StartWithBothSides();
    Frame::Run();
    TopRightButtons& buttons = *TopRightButtons::Instance;
    for (const char* hidden : {"Pause", "Speed2X", "Speed4X"})
        EXPECT_FALSE(buttons.Host().Find(hidden)->IsActiveInScene()) << hidden;
    for (const char* hidden : {"SaveWave", "LoadWave"})
        EXPECT_FALSE(WaveSaver::Instance->Host().Find(hidden)->IsActiveInScene()) << hidden;

    buttons.OnPauseButtonPressed();
    buttons.OnSettingButtonClicked();
    Tickmanager::SetAdditionalPlaybackSpeed("basic-dialog", 0);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);
    EXPECT_TRUE(Tickmanager::Holds().empty()) << fmt::format("{}", Tickmanager::Holds());
}

// A teleport lasts as its own side's hangar says, on both clients alike.
TEST(Lockstep, TheOtherSidesPowerUpsFollowItsHangar) {
    const NetworkDuel game;
    NetcodeManager& duel = *NetcodeManager::Instance;
    BothConnected start;
    start.PowerUpUpgrades = {{"Teleport", 4}};
    duel.Receive(Encoded(start));
    const Asset<PowerUpSO> teleport = duel.powerupData.at(1);
    ASSERT_EQ(teleport->Name(), "Teleport");
    ASSERT_NE(GameProgressManager::GetHangarPowerUpUpgrades("Teleport"), 4);

    PowerupInput theirs = On<PowerupInput>(*PathCell::AvailablePaths.at(0));
    theirs.frame = Tickmanager::frame;
    theirs.powerupType = 1;
    duel.Receive(Encoded(theirs));
    Tickmanager::rawTick();
    ASSERT_EQ(PowerUpBase::powerups.size(), 1u);
    const float lifetime = PowerUpNumbers::Of(*teleport, 4, {UpgradeKey::Lifetime}).lifeTicks;
    EXPECT_EQ(PowerUpBase::powerups[0]->timer, lifetime - 1) << "it has aged one tick";
}

// Whatever the peer sends, the client plays on, and the peer never touches this player's turrets.
TEST(Lockstep, ARunningDuelSurvivesNoiseFromThePeer) {
    const NetworkDuel game;
    NetcodeManager& duel = StartWithBothSides();
    const auto cell = std::ranges::min(EmptyCell::AvailableEmpties, {}, [](const auto& free) { return free->x; });
    duel.sendCreateMsg(duel.turretsData[0], cell->x, cell->y);
    Tickmanager::rawTick();
    Tickmanager::rawTick();
    ASSERT_EQ(TurretCell::AvailableTurrets.size(), 1u);
    const Ref<TurretCell> own = TurretCell::AvailableTurrets[0];

    Random random(18);
    CreateTowerInput create;
    UpgradeTowerInput upgrade;
    DeleteTowerInput sell;
    PowerupInput powerUp;
    const std::vector<NetworkInputs*> kinds{&create, &upgrade, &sell, &powerUp};
    for (int round = 0; round < 3000; ++round) {
        // Mostly sound moves of the peer, on its half of the board as it sees it, before the noise.
        std::vector<Ref<EmptyCell>> theirs = EmptyCell::AvailableEmpties;
        std::erase_if(theirs, [](const auto& free) { return free->x <= 0; });
        if (!theirs.empty()) {
            const Ref<EmptyCell> free = random.Pick(theirs);
            create.posX = static_cast<int16_t>(-free->x);
            create.posY = static_cast<int16_t>(-free->y);
        }
        powerUp = On(*random.Pick(PathCell::AvailablePaths), powerUp);
        create.towerType = static_cast<uint8_t>(random.Range(0, 2));
        powerUp.powerupType = static_cast<uint8_t>(random.Range(0, 2));
        upgrade.towerIndex = sell.towerIndex = static_cast<uint8_t>(random.Range(0, 6));
        NetworkInputs& input = *random.Pick(kinds);
        input.frame = Tickmanager::frame + static_cast<uint32_t>(random.Range(0, 3));
        std::string bytes = Encoded(input);
        for (int hits = random.Range(0, 3); hits > 0; --hits)
            random.Pick(bytes) = static_cast<char>(random.Range(0, 256));
        if (random.Range(0, 8) == 0) bytes.resize(static_cast<size_t>(random.Range(0, 16)), '\7');
        duel.Receive(bytes);
        if (round % 4 == 0) Tickmanager::rawTick();
    }
    EXPECT_NE(std::ranges::find(TurretCell::AvailableTurrets, own), TurretCell::AvailableTurrets.end());
    EXPECT_EQ(own->upgrade->Level, 0);
    EXPECT_GE(LevelManager::Instance->Money2, 0) << "the peer spends no more than it has";
    EXPECT_TRUE(
        std::ranges::any_of(TurretCell::AvailableTurrets, [](const auto& turret) { return !turret->isPlayer1; }));
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (!turret->isPlayer1) {
            EXPECT_GE(turret->Pivot().x, -0.5f) << "the peer builds on its own half only";
        }
    }
}

/// How far a client in a process of its own has come after a frame.
struct Progress {
    uint32_t frame = 0;
    /// Its own moves so far.
    uint32_t sent = 0;
};

uint32_t OwnMovesSent() {
    std::set<NetworkInputs*> own;
    SnapshotManager& snapshots = *SnapshotManager::Instance;
    for (const NetworkInputList& list : {snapshots.receivedInputs.All(), snapshots.Snaps().inputs}) {
        for (const auto& input : list) {
            if (input->isPlayer1) own.insert(input.get());
        }
    }
    return static_cast<uint32_t>(own.size());
}

/// A place on the board as the leader sees it, in tenths of a cell.
glm::ivec2 AsTheLeaderSees(Vec2 place, bool isLeader) {
    return isLeader ? glm::ivec2(RoundToInt(place.x * 10), RoundToInt(place.y * 10)) : AsThePeerSees(place);
}

/// The obstacles that each side has marked so far, as the leader sees the board.
void NoteMarks(bool isLeader, std::set<std::string>& marks) {
    for (const bool isPlayer1 : {true, false}) {
        const Ref<ObstacleCell>& marked = isPlayer1 ? ObstaclePointer::Cell : ObstaclePointer::Cell2;
        if (!marked) continue;
        const glm::ivec2 place = AsTheLeaderSees(marked->Center(), isLeader);
        marks.insert(
            fmt::format("mark of the {} on ({}, {})", isPlayer1 == isLeader ? "leader" : "follower", place.x, place.y));
    }
}

/// The moves that have run, each with its frame and its sender, the marks seen, then the turrets and both sides'
/// money, all as the leader sees the board.
std::string History(bool isLeader, const std::set<std::string>& marks) {
    const auto whose = [&](bool isPlayer1) { return isPlayer1 == isLeader ? "leader" : "follower"; };
    std::vector<std::string> lines(marks.begin(), marks.end());
    for (const auto& input : SnapshotManager::Instance->Snaps().inputs)
        lines.push_back(
            fmt::format("move {} at {} by {}", static_cast<int>(input->opCode), input->frame, whose(input->isPlayer1)));
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        const glm::ivec2 place = glm::ivec2(turret->Pivot()) * (isLeader ? 1 : -1);
        const Ref<BaseDamageable> health = turret->Get<BaseDamageable>();
        lines.push_back(fmt::format("turret {} of the {} at ({}, {}) on level {} with {}", turret->index,
                                    whose(turret->isPlayer1), place.x, place.y, turret->upgrade->Level,
                                    health ? health->CurrentHealth : -1.0f));
    }
    for (const Ref<PowerUpBase>& powerUp : PowerUpBase::powerups) {
        const glm::ivec2 place = AsTheLeaderSees(powerUp->Position(), isLeader);
        lines.push_back(fmt::format("power-up of the {} at ({}, {}) for {}", whose(powerUp->isPlayer1), place.x,
                                    place.y, powerUp->timer));
    }
    const LevelManager& match = *LevelManager::Instance;
    lines.push_back(fmt::format("{} has {} and {} hearts in wave {}", whose(true), match.Config->Money,
                                match.Config->Health, WaveSpawner::Instance->CurrentWaveIndex(true)));
    lines.push_back(fmt::format("{} has {} and {} hearts in wave {}", whose(false), match.Money2, match.Health2,
                                WaveSpawner::Instance->CurrentWaveIndex(false)));
    std::ranges::sort(lines);
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

/// A client that plays random moves in a process of its own. It runs one frame whenever the test peer asks, so that
/// the peer can pass every move on before the other client reaches its frame.
class PeerProcess {
public:
    PeerProcess(bool isLeader, std::filesystem::path record)
        : link(UdpTransport::Listen("127.0.0.1", 0, 1)), _record(std::move(record)) {
        int orders[2];
        int answers[2];
        if (pipe(orders) != 0 || pipe(answers) != 0) throw std::runtime_error("no pipes");
        _pid = fork();
        if (_pid == 0) {
            close(orders[1]);
            close(answers[0]);
            _exit(Play(isLeader, orders[0], answers[1]));
        }
        close(orders[0]);
        close(answers[1]);
        _orders = orders[1];
        _answers = answers[0];
    }
    ~PeerProcess() {
        close(_orders);
        close(_answers);
        if (_pid > 0) waitpid(_pid, nullptr, 0);
    }

    Progress RunFrame() {
        Progress progress;
        if (write(_orders, "f", 1) != 1 || read(_answers, &progress, sizeof progress) != sizeof progress)
            throw std::runtime_error("The client has gone");
        return progress;
    }
    /// Its history, once it has stopped.
    std::string Finish() {
        int status = -1;
        if (write(_orders, "q", 1) != 1 || waitpid(std::exchange(_pid, 0), &status, 0) < 0 || status != 0)
            throw std::runtime_error("The client failed");
        return ReadFile(_record);
    }

    std::unique_ptr<UdpTransport> link;

private:
    int Play(bool isLeader, int orders, int answers) const {
        try {
            const DuelClient client("Duel-RandomMoves", link->Port());
            Random::Seed(isLeader ? 11 : 12);
            Random choices(isLeader ? 21 : 22);
            // Enough for a few turrets and upgrades on each side, and alike on both clients.
            LevelManager::Instance->Config->Money = LevelManager::Instance->Money2 = 600;
            char order = 0;
            std::set<std::string> marks;
            while (read(orders, &order, 1) == 1 && order == 'f') {
                Frame::Run();
                NoteMarks(isLeader, marks);
                UpgradeOrSellNow(choices);
                const Progress progress{.frame = Tickmanager::frame, .sent = OwnMovesSent()};
                if (write(answers, &progress, sizeof progress) != sizeof progress) return 1;
            }
            WriteFile(_record, History(isLeader, marks));
            return 0;
        } catch (const std::exception&) {
            return 1;
        }
    }

    /// Now and then, as a person would, a power-up on the road where the enemies walk, or a move on one of the
    /// player's own turrets. The driver only builds and marks.
    static void UpgradeOrSellNow(Random& choices) {
        if (choices.Range(0, 200) == 0 && !NetcodeManager::IsStartingOver()) {
            const NetcodeManager& duel = *NetcodeManager::Instance;
            PowerupPool::PlaceForPlayer(choices.Pick(duel.powerupData),
                                        choices.Pick(PathCell::AvailableWayPointPaths)->Center());
        }
        std::vector<Ref<TurretCell>> own = TurretCell::AvailableTurrets;
        std::erase_if(own, [](const auto& turret) { return !turret->isPlayer1; });
        if (own.empty() || choices.Range(0, 30) != 0) return;
        const int index = choices.Pick(own)->index;
        own.size() > 1 && choices.Range(0, 2) == 0 ? NetcodeManager::Instance->sendSellMsg(index)
                                                   : NetcodeManager::Instance->sendUpgradeMsg(index);
    }

    std::filesystem::path _record;
    pid_t _pid = -1;
    int _orders = -1;
    int _answers = -1;
};

/// Plays the server between two clients that make random moves: it starts both at once, passes each move on, and
/// paces both a frame at a time, so that a move stamped for the next frame reaches the other client in time. It holds
/// back every `lateEvery`-th move of the follower (none for 0) for a few frames, so that it comes too late for its
/// frame. Both must end alike, at least one side in the wave of that index.
void PlayTwoClients(uint32_t frames, int lateEvery, int lastWaveIndex) {
    static constexpr uint32_t kHeldFrames = 5;
    const TemporaryFolder shared;
    std::array<PeerProcess, 2> peers{PeerProcess(true, shared.Path() / "leader"),
                                     PeerProcess(false, shared.Path() / "follower")};
    std::array<uint32_t, 2> passedOn{};
    // By snapshot: each client's own side, then the other's. One sent again replaces the first.
    std::array<std::map<int, std::pair<std::string, std::string>>, 2> hashes;
    int connected = 0;
    std::array<SceneLoaded, 2> hangars;
    // The follower's moves held back, with the frame at which they go on to the leader.
    std::vector<std::pair<std::string, uint32_t>> held;
    std::array<Progress, 2> progress{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(100);
    for (uint32_t frame = 0; frame < frames;) {
        if (std::chrono::steady_clock::now() > deadline) FAIL() << "The duel is stuck at frame " << frame;
        // One that is playing the match over waits for nobody, and nobody plays on beyond it.
        for (size_t side = 0; side < 2; ++side) {
            if (progress[side].frame <= progress[1 - side].frame || connected < 2)
                progress[side] = peers[side].RunFrame();
        }
        frame = std::min(progress[0].frame, progress[1].frame);
        // A move is one message on a reliable link: wait for each, as the loopback carries it at once.
        const auto passOn = [&](size_t from) {
            while (const auto event = peers[from].link->Poll()) {
                // Once both have loaded, each learns the other's hangar, by which its turrets are drawn here.
                if (event->message.starts_with(std::string_view("\0\1", 2))) {
                    WireReader reader(std::string_view(event->message).substr(2));
                    hangars[from].Deserialize(reader);
                    if (++connected == 2) {
                        for (size_t to = 0; to < 2; ++to) {
                            BothConnected start;
                            start.TurretUpgrades = hangars[1 - to].TurretUpgrades;
                            start.PowerUpUpgrades = hangars[1 - to].PowerUpUpgrades;
                            peers[to].link->Send(Encoded(start));
                        }
                    }
                }
                if (event->message.starts_with('\1')) {
                    const bool isLate = from == 1 && lateEvery > 0 && ++passedOn[from] % lateEvery == 0;
                    if (from == 0 || lateEvery == 0) ++passedOn[from];
                    if (isLate) {
                        held.emplace_back(event->message, frame + kHeldFrames);
                    } else if (from == 1 && !held.empty()) {
                        held.emplace_back(event->message, 0);  // Not before one held back: the link keeps order.
                    } else {
                        peers[1 - from].link->Send(event->message);
                    }
                }
                if (event->message.starts_with(std::string_view("\0\3", 2))) {
                    WireReader reader(std::string_view(event->message).substr(2));
                    SnapshotHash hash;
                    hash.Deserialize(reader);
                    hashes[from][hash.snapshotIndex] = {hash.hash1, hash.hash2};
                }
            }
        };
        for (size_t side = 0; side < 2; ++side) {
            do {
                if (std::chrono::steady_clock::now() > deadline) FAIL() << "A move is lost at frame " << frame;
                passOn(side);
            } while (passedOn[side] < progress[side].sent);
        }
        while (!held.empty() && held.front().second <= frame) {
            peers[0].link->Send(held.front().first);
            held.erase(held.begin());
        }
        if (connected < 2) continue;
        Sync pace;
        pace.futureFrame = static_cast<int32_t>(frame + NetcodeManager::serverSyncInterval * 60);
        for (PeerProcess& peer : peers) peer.link->Send(Encoded(pace));
    }

    const std::string leader = peers[0].Finish();
    EXPECT_EQ(peers[1].Finish(), leader);
    EXPECT_GE(hashes[0].size(), frames / SnapshotManager::kFramesPerSnapshot - 1);
    EXPECT_EQ(hashes[1].size(), hashes[0].size());
    for (const auto& [index, sides] : hashes[0]) {
        SCOPED_TRACE(index);
        EXPECT_EQ(hashes[1][index].second, sides.first) << "the follower sees the leader's side as the leader does";
        EXPECT_EQ(hashes[1][index].first, sides.second);
    }
    const std::string lastWave = fmt::format("in wave {}", lastWaveIndex);
    for (const std::string_view seen :
         {"move 0 at", "move 1 at", "move 2 at", "move 4 at", "by leader", "by follower", "of the leader",
          "of the follower", "mark of the leader on (-15, 15)", "mark of the follower on (25, -5)", lastWave.c_str()})
        EXPECT_NE(leader.find(seen), std::string::npos) << seen << " in\n" << leader;
    EXPECT_TRUE(std::ranges::any_of(std::array{"on level 1", "on level 2"}, [&](const char* level) {
        return leader.find(level) != std::string::npos;
    })) << leader;
    EXPECT_EQ(leader.find(" has -"), std::string::npos) << "no side spends more than it has:\n" << leader;
}

// Two minutes of play: four waves come and are shot at, mined and sent back on both sides.
TEST(Lockstep, TwoProcessesApplyTheSameInputsOnTheSameFrames) {
    PlayTwoClients(7200, 0, 3);
}

// The client that gets a move too late plays the match over, and both end alike.
TEST(Lockstep, AMoveThatComesTooLateIsPlayedInItsOwnFrame) {
    PlayTwoClients(2400, 15, 1);
}

}  // namespace
}  // namespace redoubt
