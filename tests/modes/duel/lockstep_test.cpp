#include <algorithm>
#include <chrono>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "base/files.h"
#include "base/json.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "level/clock/tickmanager.h"
#include "modes/duel/netcode_manager.h"
#include "modes/duel/network/network_lobby.h"
#include "modes/duel/network/wire.h"
#include "modes/duel/snapshot_manager.h"
#include "platform/network/udp_transport.h"
#include "platform/settings.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

std::string Encoded(const auto& message) {
    WireWriter writer;
    message.Serialize(writer);
    return writer.Bytes();
}

/// A game inside a networked duel, whose server is expected on that port.
struct DuelClient : TestGame {
    DuelClient(const std::string& scene, int port) : TestGame([&] { Settings::Set("duel_port", port); }) {
        GameStateManager::AddDuel();
        GameManager::SetCurrentSeason(SeasonNumbers::kDuel);
        LevelSceneManager::Load(scene);
        RunUntil([] { return NetcodeManager::Instance && !LevelSceneManager::IsLoading(); });
    }
};

TEST(Lockstep, ThePeerMovesOnlyItsOwnTurretsOnTheMirroredBoard) {
    const auto server = UdpTransport::Listen("127.0.0.1", 0, 1);
    const DuelClient client("Duel-Network", server->Port());
    NetcodeManager& duel = *NetcodeManager::Instance;
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);
    duel.Receive(Encoded(BothConnected()));
    const auto play = [&](NetworkInputs& input) {
        input.frame = Tickmanager::frame + 1;
        duel.Receive(Encoded(input));
        for (int tick = 0; tick < 2; ++tick) Tickmanager::rawTick();
    };

    duel.sendCreateMsg(duel.turretsData[0], -30, 10);
    CreateTowerInput create;
    create.posX = -30;
    create.posY = 10;
    play(create);
    create.posY = 0;
    create.towerType = 200;
    play(create);
    create.towerType = 0;
    create.posX = 30;
    play(create);
    const auto& turrets = TurretCell::AvailableTurrets;
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[1]->Pivot(), Vec2(3, -1));

    UpgradeTowerInput upgrade;
    DeleteTowerInput sell;
    for (const int index : {0, 9}) {
        upgrade.towerIndex = sell.towerIndex = static_cast<uint8_t>(index);
        play(upgrade);
        play(sell);
    }
    EXPECT_EQ(turrets.at(0)->upgrade->Level, 0);
    upgrade.towerIndex = sell.towerIndex = 1;
    play(upgrade);
    EXPECT_EQ(turrets.at(1)->upgrade->Level, 1);
    play(sell);
    EXPECT_EQ(turrets.size(), 1u);
    EXPECT_TRUE(ReadFile(client.Path() / "snapshots/0.txt").ends_with("\nInput Count=0"));

    duel.Receive(Encoded(MatchClosed()));
    TestGame::RunUntil([] { return Scene::Name() == "Menu"; });
    EXPECT_EQ(Tickmanager::ticksPerSecond, 63);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);
}

/// The other process keeps the wall's time, not the frames'.
void RunFramesUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The duel is stuck");
        Frame::Run();
        usleep(200);
    }
}

/// A line for each input that has run, then the turrets as the leader sees them.
std::string History(bool isLeader) {
    std::string text;
    for (const auto& input : SnapshotManager::Instance->Snaps().inputs)
        text += fmt::format("{} at {}\n", static_cast<int>(input->opCode), input->frame);
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        const glm::ivec2 place = glm::ivec2(turret->Pivot()) * (isLeader ? 1 : -1);
        text += fmt::format("({}, {})", place.x, place.y);
    }
    return text;
}

// An input is stamped only one frame ahead, so it is in time only for a client that the server keeps behind its sender.
TEST(Lockstep, TwoProcessesApplyTheSameInputsOnTheSameFrames) {
    static constexpr uint32_t kFrames = 600;
    const TemporaryFolder shared;
    const std::filesystem::path record = shared.Path() / "history";
    const auto toLeader = UdpTransport::Listen("127.0.0.1", 0, 1);
    const auto toFollower = UdpTransport::Listen("127.0.0.1", 0, 1);
    const pid_t leader = fork();
    if (leader == 0) {
        try {
            const DuelClient client("Duel-RandomMoves", toLeader->Port());
            RunFramesUntil([] { return Tickmanager::frame >= kFrames; });
            WriteFile(record, History(true));
            RunFramesUntil([] { return LevelSceneManager::IsLoading(); });
        } catch (const std::exception&) {
            _exit(1);
        }
        _exit(0);
    }

    const DuelClient follower("Duel-Network", toFollower->Port());
    Sync pace;
    pace.futureFrame = 2 * kFrames;
    const auto relay = [&] {
        while (const auto event = toLeader->Poll()) {
            if (event->kind == UdpTransport::Event::Kind::Connected) {
                toLeader->Send(Encoded(BothConnected()));
                toLeader->Send(Encoded(pace));
            }
            if (event->message.starts_with('\1')) toFollower->Send(event->message);
        }
        toFollower->Poll();
        return true;
    };
    RunFramesUntil([&] {
        if (toFollower->Poll()) toFollower->Send(Encoded(BothConnected()));
        return Tickmanager::ingame;
    });
    RunFramesUntil([&] { return relay() && std::filesystem::exists(record); });
    const std::string expected = ReadFile(record);
    const auto inputs = static_cast<size_t>(std::ranges::count(expected, '\n'));
    ASSERT_GT(inputs, 1u);
    RunFramesUntil([&] { return relay() && SnapshotManager::Instance->receivedInputs.size() >= inputs; });

    toFollower->Send(Encoded(pace));
    RunFramesUntil([&] { return relay() && SnapshotManager::Instance->Snaps().inputs.size() >= inputs; });
    SnapshotManager::Instance->Snaps().inputs.resize(inputs);
    const std::string history = History(false);
    EXPECT_EQ(history.substr(0, expected.size()), expected);

    toLeader->Send(Encoded(MatchClosed()));
    int status = -1;
    waitpid(leader, &status, 0);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace redoubt
