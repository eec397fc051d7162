// The game with the real local server, in what no journey reaches.
#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/boot/platform_specific.h"
#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "base/cipher.h"
#include "base/encoding.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/button.h"
#include "liveops/events/live_ops_data_manager.h"
#include "modes/conveyor/events/conveyor_liveops_manager.h"
#include "modes/endless/endless_data.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/leaderboards/leaderboard_record.h"
#include "online/leaderboards/leaderboard_tabs.h"
#include "online/leaderboards/request_queue_manager.h"
#include "online/profile/name_dialog.h"
#include "online/profile/profile_manager.h"
#include "online/profile/profile_requests.h"
#include "online/profile/user_profile_data.h"
#include "online/requests/connection_utils.h"
#include "online/requests/log_requests.h"
#include "online/requests/request_handler.h"
#include "online/support/catch_exception_handler.h"
#include "online/support/support_desk_manager.h"
#include "platform/network/http.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/pending_write.h"
#include "state/game_state_manager.h"
#include "state/save/saving_system.h"
#include "tests/support/expected_errors.h"
#include "tests/support/test_game.h"
#include "tools/local_server/local_server.h"

namespace redoubt {
namespace {

// Gives each test a fresh game, a local server of its own and a player already registered there.
// The server keeps its data in the game's folder. Tests act either through the game's managers, as
// the player would, or through LocalServer::Call, which goes to the server without the game's own
// request path.
class Online : public testing::Test {
protected:
    void SetUp() override {
        StartServer();
        ProfileManager::ForceSetUser();
        Settle();
    }

    /// Again, too, on the game's calendar as it stands, as a server would have moved on with it.
    void StartServer() const {
        // The server says how it is to be reached, and copying its answer into the settings points
        // the game at it. A second call therefore also brings a game back online whose host had
        // been cleared.
        const Json settings = LocalServer::Start(_game / "server");
        for (const auto& [key, value] : settings.AsObject()) Settings::Set(key, value);
    }

    // Runs the network until no request is left, callbacks included. It does not run game frames,
    // so a test that waits for both calls it inside TestGame::RunUntil.
    static void Settle() {
        while (Http::IsBusy()) Http::Update(5);
    }

    /// Whether the server took the player's change of avatar and name, once the game has heard back.
    static bool Renames(int avatar, const std::string& name) {
        // Stays false if no answer comes. The callback writes to this local variable, so Settle
        // has to finish before the function returns.
        bool renamed = false;
        ProfileManager::ChangeProfile(avatar, name, [&](bool accepted) { renamed = accepted; });
        Settle();
        return renamed;
    }

    // The name doubles as the user id. No key is sent, so a rival stays a player without one, and
    // later calls for them need no signature.
    static void AddRival(const std::string& name, int score) {
        LocalServer::Call(
            "SetUser",
            Json::Members{{"User_ID", name}, {"Device_ID", ""}, {"Level", 1}, {"Avatar_ID", 0}, {"UserName", name}});
        LocalServer::Call(
            "AddOrUpdateLeaderboard",
            Json::Members{{"LeaderboardType", "Endless"}, {"EventId", -1}, {"User_Id", name}, {"NewScore", score}});
    }

    // Opens the view from its template and returns the rank texts of its lines in the order of the
    // hierarchy. The view lives only as long as this call, so each call starts with an empty list.
    static std::vector<std::string> RanksIn(const std::string& viewTemplate) {
        const auto view = Template<LeaderboardView>::Load(viewTemplate)
                              .Create(UIManager::GetScreenParent(ScreenLocationTypes::PopUp));
        view->SendRequest();
        view->SendRequest();  // The first answers must not add their lines too.
        Settle();
        std::vector<std::string> ranks;
        for (const auto& line : view->Host().GetAllInChildren<LeaderboardRecord>())
            ranks.push_back(line->Host().Find("Index")->Get<Label>()->Text());
        return ranks;
    }

private:
    TestGame _game;
};

TEST_F(Online, TheSmallViewsShowThePlayerAndTheirNeighbours) {
    // The rivals score 100 to 1200, so the player's 50 comes last, at rank 13. Before the player
    // has a score, there is no place to show neighbours around, and the list is empty.
    for (int rival = 1; rival <= 12; ++rival) AddRival(fmt::format("rival {}", rival), 100 * rival);
    EXPECT_THAT(RanksIn("online/leaderboard_self_tab"), testing::IsEmpty());

    LeaderboardManager::PostScore(LeaderboardTypes::Endless, kCurrentEndlessBoard, {.newScore = 50});
    Settle();
    // The mini view holds the player's own line alone, while the self view adds the ten ranks
    // above: 13 - 10 = 3 is the first.
    EXPECT_THAT(RanksIn("online/leaderboard_mini_tab"), testing::ElementsAre("13"));
    EXPECT_THAT(RanksIn("online/leaderboard_self_tab"),
                testing::ElementsAre("3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"));
}

TEST_F(Online, AnEventThatIsNoLongerListedPaysItsPrize) {
    // The save remembers the board with its prize for rank 1, although no event with this id is
    // set up. The player is the only one to post to it and so comes first.
    GameStateManager::AddToLeaderboard(LeaderboardType::CLASSIC_LIVEOPS, "987654",
                                       {{1, {{RewardType::hardCurrency, 90}}}});
    LeaderboardManager::PostScore(LeaderboardTypes::Event, "987654", {.newScore = 5});
    Settle();
    // Taken after the post, so that the difference at the end is the prize alone. The exact sum
    // also shows that the 90 are paid once.
    const int before = GameStateManager::State->Token;
    ProfileManager::GetProfile();
    // The payment takes both answers and frames, hence Settle within the loop. The board leaving
    // the save is the sign that it has been dealt with.
    TestGame::RunUntil([] {
        Settle();
        return GameStateManager::State->leaderboards.empty();
    });
    EXPECT_EQ(GameStateManager::State->Token, before + 90);
}

TEST_F(Online, ABeltEventsBoardAddsUpWhatEachPlayCounts) {
    // Settles first, so a score just posted has arrived before it is read. A player who is not on
    // the board gives -1, which keeps "absent" apart from a score of 0. The record is JSON text
    // inside the JSON answer and is parsed a second time.
    const auto total = [] {
        Settle();
        const Json mine = LocalServer::Call(
            "GetUserScoreLeaderboard",
            Json::Members{{"LeaderboardType", "Event"}, {"EventId", 77}, {"UserId", ProfileManager::UserId()}});
        const Json* record = mine.Find("UserData");
        return record ? Json::Parse(record->AsString()).At("UserScore").At("Score").AsNumber() : -1;
    };
    // Makes level 0 of event 77 the current one, with the given objective. The data, season, event
    // index and level are all shared state that PostScore works from, so they are set together
    // before a play is posted.
    const auto play = [](EventObjectiveType objective) {
        LiveOpsDataManager::data = {
            {.eventId = 77, .levels = {{0, objective}}, .progType = EventProgressionType::Leaderboard}};
        GameManager::SetCurrentSeason(SeasonNumbers::kBeltEvent);
        GameManager::SetCurrentEventIndex(0);
        GameManager::CurrentLevel = 0;
    };

    // Left before the first wave: nothing, but the player is on the board.
    play(EventObjectiveType::None);
    // The -1 is counted as 0 rather than taken off the total.
    ConveyorLiveopsManager::PostScore(-1, 3);
    EXPECT_EQ(total(), 0);
    // Without an objective, the first argument is what counts: 12, not 300.
    ConveyorLiveopsManager::PostScore(12, 300);
    EXPECT_EQ(total(), 12);
    play(EventObjectiveType::HiddenObject);
    // With hidden objects, the number collected counts in place of the wave: 12 + 4 = 16, where
    // the 5 would have given 17.
    ConveyorLiveopsManager::collectedLeprechaun = 4;
    ConveyorLiveopsManager::PostScore(5, 100);
    EXPECT_EQ(total(), 16);
}

/// Connections to the server that some other process on this machine opens and leaves: the first few begin a TLS
/// greeting and stop short, the rest never say a word.
class IdleConnections {
public:
    // Keeps only the sockets that did connect, so Count may be lower than asked for and the test
    // has to check it. The object owns the sockets and closes them when it goes.
    IdleConnections(int port, int count, int speaking) {
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        for (int made = 0; made < count; ++made) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            if (connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
                close(socket);
                continue;
            }
            // Four bytes are fewer than the five of a TLS record header, so the server is left
            // waiting for the rest. MSG_NOSIGNAL matters because a send on a connection already
            // closed would otherwise raise SIGPIPE and end the test process.
            if (made < speaking) send(socket, "\x16\x03\x01\x02", 4, MSG_NOSIGNAL);
            _sockets.push_back(socket);
        }
    }
    ~IdleConnections() {
        for (const int socket : _sockets) close(socket);
    }

    size_t Count() const { return _sockets.size(); }

    /// Those that the server has closed.
    size_t Closed() const {
        // Asks each socket without waiting and, through MSG_PEEK, without consuming anything, so
        // it can be called repeatedly. A return of 0 means the other side has closed. An error
        // counts as closed too, unless it is EAGAIN, which means an open connection with nothing
        // to read.
        return std::ranges::count_if(_sockets, [](int socket) {
            char byte = 0;
            return recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0 || errno != EAGAIN;
        });
    }

private:
    std::vector<int> _sockets;
};

// Sockets that other processes hold open cost the game nothing: its request is answered at once, and the server closes
// the silent ones after a while.
TEST_F(Online, APlayerIsAnsweredWhileOthersHoldHundredsOfSilentConnections) {
    // The port is whatever follows the last colon of the host setting.
    const int port = ParseInt(Split(Settings::Text("api_host"), ':').back()).value();
    const IdleConnections idle(port, 300, 30);
    // Asserted, since with fewer connections the times measured below would prove little.
    ASSERT_EQ(idle.Count(), 300u);
    // The steady clock measures real time, whatever the game's own clock has been set to.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(Renames(3, "Rostam"));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2)) << "where the game waits 8";
    const auto waited = std::chrono::steady_clock::now();
    // Polls instead of sleeping for the full five seconds, so the test goes on as soon as the last
    // socket is closed. The sockets are still owned by idle here, so only the other end can have
    // closed them.
    while (idle.Closed() < idle.Count() && std::chrono::steady_clock::now() - waited < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(idle.Closed(), idle.Count());
}

TEST_F(Online, TheServerTakesLongLogs) {
    // A thousand entries make the request long. Both lists belong to the save, and finding them
    // empty afterwards is how the test knows that the logs were taken.
    GameStateManager::State->UnsentPurchases.assign(1000, "a_small_pack");
    GameStateManager::AddLogEvent({"Victory", R"({"level": 3})"});
    std::make_shared<LogPurchasesRequestHandler>()->Execute();
    std::make_shared<LogEventsRequestHandler>()->Execute();
    Settle();
    EXPECT_TRUE(GameStateManager::State->UnsentPurchases.empty());
    EXPECT_FALSE(GameStateManager::HasAnyLogEvent());
}

/// What the server answers to that call as another game would make it, signed with that private key: the payload,
/// or the reason for a refusal.
std::string Outcome(const std::string& function, const Json& parameters, const std::string& key = {}) {
    try {
        // A refusal arrives as an exception whose text holds the status, which is why callers can
        // look for "403" in the result just as they look for a payload.
        return LocalServer::Call(function, parameters, key).Text();
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
}

TEST_F(Online, NobodyElseActsForAPlayerWhoHasTiedAKey) {
    // The fixture has registered this player with the game's own key, so from here on the server
    // can tell who signs for them.
    const std::string me = ProfileManager::UserId();
    // Registered so that the calls below which name a rival refer to a player the server knows.
    AddRival("rival", 10);
    // Each entry acts for the player or reads what is private to them. In ChangeFriendshipState
    // the player is the target, since it is the target who answers a request. The last entry tries
    // to register the player anew with another device and another key.
    const std::pair<const char*, Json::Members> acts[] = {
        {"ChangeProfile", {{"User_ID", me}, {"Avatar_ID", 1}, {"UserName", "Mallory"}}},
        {"SetStarCount", {{"User_ID", me}, {"StarCount", 999}}},
        {"AddOrUpdateLeaderboard", {{"LeaderboardType", "Endless"}, {"EventId", -1}, {"User_Id", me}, {"NewScore", 9}}},
        {"AddFriend", {{"SenderId", me}, {"TargetId", "rival"}}},
        {"SetRewardState", {{"User_Id", me}, {"RewardState", "every milestone"}}},
        {"SetLeaderboardEventDataReward",
         {{"LeaderboardType", "Event"}, {"EventName", 7}, {"UserId", me}, {"RewardData", "20000xcash,"}}},
        {"RemoveFriend", {{"UserId", me}, {"TargetId", "rival"}}},
        {"EnterInviteCode", {{"UserId", me}, {"ShortId", "RIVALS"}}},
        {"ChangeFriendshipState", {{"SenderId", "rival"}, {"TargetId", me}, {"State", 1}}},
        // What only the player sees.
        {"GetFriendList", {{"User_ID", me}}},
        {"PendingFriends", {{"UserId", me}}},
        {"GetRewardState", {{"User_Id", me}}},
        {"logpurchase", {{"User_ID", me}, {"Product_IDS", R"(["a_small_pack"])"}, {"Market", "sandbox"}}},
        {"SetUser",
         {{"User_ID", me},
          {"Device_ID", "another phone"},
          {"Level", 1},
          {"Avatar_ID", 1},
          {"UserName", "Mallory"},
          {"PublicKey", ToHex(PublicKeyOf(std::string(kSigningKeySize, 'm')))}}},
    };
    for (const auto& [function, parameters] : acts) {
        // Each of the 14 calls is made twice, once without a signature and once with a valid
        // signature by a new, unrelated key, which gives 28 refusals. A signature alone is not
        // enough; it has to be the player's.
        for (const std::string& key : {std::string(), NewSigningKey()}) {
            EXPECT_THAT(Outcome(function, parameters, key), testing::HasSubstr("403"))
                << function << (key.empty() ? " unsigned" : " signed by another");
        }
    }

    // Profile and score can be read without a signature, so these reads show that nothing has
    // changed: the name is the old one and no score was recorded.
    EXPECT_THAT(Outcome("GetProfile", Json::Members{{"User_ID", me}}), testing::HasSubstr(ProfileManager::UserName()));
    EXPECT_EQ(Outcome("GetUserScoreLeaderboard",
                      Json::Members{{"LeaderboardType", "Endless"}, {"EventId", -1}, {"UserId", me}}),
              R"({"result":false})");
    // The same parameters as in the first entry pass with the player's key, so it was the key that
    // decided above. This comes last because it does change the name.
    EXPECT_EQ(Outcome("ChangeProfile", acts[0].second, GameStateManager::PlayerKey()), R"({"result":true})");
}

TEST_F(Online, ANameComesBackWholeThoughItHoldsANul) {
    using namespace std::string_literals;
    // The s suffix makes a string of five characters. As a plain literal it would end at the NUL
    // and hold only "Ro".
    const std::string name = "Ro\0ok"s;
    AddRival(name, 10);
    // The profile is a string that itself contains JSON, so it is decoded twice before the names
    // are compared.
    const Json profile =
        Json::Parse(LocalServer::Call("GetProfile", Json::Members{{"User_ID", name}}).At("UserProfile").AsString());
    EXPECT_EQ(profile.At("UserName").AsString(), name);
    const Json board = LocalServer::Call(
        "GetLeaderboard", Json::Members{{"LeaderboardType", "Endless"}, {"EventId", -1}, {"From", 0}, {"To", 10}});
    // The board is searched as raw text, where the NUL has to appear in its escaped form.
    EXPECT_THAT(board.At("LeaderboardData").AsString(), testing::HasSubstr(R"("Ro\u0000ok")"));
}

TEST_F(Online, AScoreSentAgainCountsOnce) {
    const auto total = [] {
        const Json mine = LocalServer::Call(
            "GetUserScoreLeaderboard",
            Json::Members{{"LeaderboardType", "Endless"}, {"EventId", -1}, {"UserId", ProfileManager::UserId()}});
        return Json::Parse(mine.At("UserData").AsString()).At("UserScore").At("Score").AsNumber();
    };
    // Replaces the saved queue with these runs, sends it and waits until it is empty. It returns
    // the id of the second run, so at least two runs are needed; at() throws otherwise.
    const auto resend = [](std::vector<EndlessSetLeaderboardData> runs) {
        auto& queue = GameStateManager::State->Endless->notSubmitted;
        queue = std::move(runs);
        RequestQueueManager::requestQueue();
        // Read before the queue is worked off, as the entry is gone afterwards. This also means
        // that an id has to be given as soon as the queue is started, not when an answer arrives.
        std::string given = queue.at(1).requestId;
        TestGame::RunUntil([&] {
            Settle();
            return queue.empty();
        });
        return given;
    };
    // The first post arrives but its answer is lost, so the game queues the run and sends it again. A run queued
    // before posts had ids gets one, which its later tries keep.
    LeaderboardManager::Post(LeaderboardTypes::Endless, kCurrentEndlessBoard, 40, {40, 60, 3, "run-1"});
    Settle();
    // Creates the endless state that holds the queue; resend goes through that pointer without
    // checking it.
    GameStateManager::AddEndless();
    // The first run is recognised by its id and adds nothing, the second adds 7: 40 + 7 = 47.
    // Counted twice, the first would give 87.
    const std::string given = resend({{40, 60, 3, "run-1"}, {7, 10, 1, ""}});
    EXPECT_THAT(given, testing::SizeIs(36));
    EXPECT_EQ(total(), 47);
    // Now both ids are known to the server. The total stays at 47 only if the id given to the
    // second run was the one actually sent.
    resend({{40, 60, 3, "run-1"}, {7, 10, 1, given}});
    EXPECT_EQ(total(), 47);
}

/// Sends a request exactly as it was sealed, as whoever has seen it might send it again: the payload, or the status
/// and reason of a refusal.
std::string SentAsSealed(const Http::Request& sealed) {
    // The request goes to Http as it is, past RequestHandler, which would seal it anew. The
    // callback fills this local variable, so the loop has to run until the answer is there.
    std::optional<Http::Response> answer;
    Http::Send(sealed, Owner::Process(), [&](const Http::Response& response) { answer = response; });
    while (!answer) Http::Update(1);
    if (!answer->Succeeded()) return fmt::format("{} {}", answer->status, answer->body);
    return ConnectionUtils::FX(Json::Parse(answer->body).At("d1").AsString()).value();
}

// Seals a request without sending it. The signing time is set here and not at sending, which lets
// a test hold a request back and let it grow old. The parameters pass through their text form
// because Seal takes a JsonDict.
Http::Request SealedByThePlayer(const char* function, const Json& parameters) {
    JsonDict document;
    document.Read(parameters.Text());
    return RequestHandler::Seal(function, document, GameStateManager::PlayerKey());
}

// A proxy or a log that has seen the player's requests cannot have them act again: neither to undo what the player
// did since, nor once the server has forgotten them.
TEST_F(Online, ASignedRequestSentAgainActsOnce) {
    const std::string me = ProfileManager::UserId();
    AddRival("rival", 10);
    // Sealed once and kept, so that the second sending below is identical to the first.
    const Http::Request seen[] = {
        SealedByThePlayer("ChangeProfile", Json::Members{{"User_ID", me}, {"Avatar_ID", 1}, {"UserName", "Ana"}}),
        SealedByThePlayer("AddFriend", Json::Members{{"SenderId", me}, {"TargetId", "rival"}}),
        SealedByThePlayer(
            "AddOrUpdateLeaderboard",
            Json::Members{{"LeaderboardType", "Endless"}, {"EventId", -1}, {"User_Id", me}, {"NewScore", 9}}),
    };
    for (const Http::Request& request : seen) EXPECT_EQ(SentAsSealed(request), R"({"result":true})") << request.url;
    const std::string key = GameStateManager::PlayerKey();
    // The player moves on: a new name and no friend. Repeating the earlier requests would undo
    // both, which makes it visible if one of them acted again.
    ASSERT_EQ(Outcome("ChangeProfile", Json::Members{{"User_ID", me}, {"Avatar_ID", 2}, {"UserName", "Bea"}}, key),
              R"({"result":true})");
    ASSERT_EQ(Outcome("RemoveFriend", Json::Members{{"UserId", me}, {"TargetId", "rival"}}, key), R"({"result":true})");

    // 409 tells a repeated request apart from one that is refused for its signature or its age,
    // which gets 403.
    for (const Http::Request& request : seen)
        EXPECT_THAT(SentAsSealed(request), testing::StartsWith("409")) << request.url;
    EXPECT_THAT(Outcome("GetProfile", Json::Members{{"User_ID", me}}), testing::HasSubstr("Bea"));
    EXPECT_THAT(Outcome("GetFriendList", Json::Members{{"User_ID", me}}, key),
                testing::HasSubstr(R"(resultNumber\":0)"));
    const Json mine = LocalServer::Call("GetUserScoreLeaderboard",
                                        Json::Members{{"LeaderboardType", "Endless"}, {"EventId", -1}, {"UserId", me}});
    // Scores on this board add up, so a repeat that counted would have made it 18.
    EXPECT_EQ(Json::Parse(mine.At("UserData").AsString()).At("UserScore").At("Score").AsNumber(), 9);

    constexpr double kTwoDays = 2 * 24 * 60 * 60;
    // The clock goes back for the sealing and forward again before the sending, so the request
    // arrives two days old. It has never been sent before; the 403 is therefore due to its age and
    // not to a repeat.
    Clock::Skip(-kTwoDays);
    const Http::Request old =
        SealedByThePlayer("ChangeProfile", Json::Members{{"User_ID", me}, {"Avatar_ID", 3}, {"UserName", "Cyd"}});
    Clock::Skip(kTwoDays);
    EXPECT_THAT(SentAsSealed(old), testing::StartsWith("403"));
    EXPECT_THAT(Outcome("GetProfile", Json::Members{{"User_ID", me}}), testing::HasSubstr("Bea"));
}

// A device whose calendar is days off still acts for its player once the server has answered it anything: the game
// signs with the server's time.
TEST_F(Online, ADeviceWhoseCalendarIsDaysOffStillActs) {
    Clock::Skip(3 * 24 * 60 * 60);  // The server's clock stays where it was.
    // Any answer would do to tell the game the server's time. It has to be in before the rename is
    // signed, hence the Settle between them.
    ProfileManager::GetProfile();
    Settle();
    EXPECT_TRUE(Renames(2, "Bea"));
    EXPECT_THAT(Outcome("GetProfile", Json::Members{{"User_ID", ProfileManager::UserId()}}), testing::HasSubstr("Bea"));
}

// The player sets the device's calendar years off while the game runs, or before it starts: the next request that acts
// for them is still taken, the first of a session after going again once with the server's time.
TEST_F(Online, ADeviceWhoseCalendarIsSetAnewStillActs) {
    // The first factor is 64 bits wide so that the whole product is: about 94.6 billion
    // milliseconds do not fit into 32 bits.
    const int64_t years = int64_t{3} * 365 * 24 * 60 * 60 * 1000;
    for (const int64_t moved : {years, -years}) {
        // Only the calendar moves, while the up time carries on as it was, just as when someone
        // changes the date on a running device. Each move starts from the calendar that the one
        // before has left.
        Clock::UseVirtual(Clock::UnixMilliseconds() + moved, Clock::UpTimeMilliseconds());
        EXPECT_TRUE(Renames(2, "Bea")) << moved;
    }
    // Puts the game where it is at the start of a session, before any answer has told it the
    // server's time.
    RequestHandler::ForgetServerTime();
    EXPECT_TRUE(Renames(3, "Cy"));
    EXPECT_THAT(Outcome("GetProfile", Json::Members{{"User_ID", ProfileManager::UserId()}}), testing::HasSubstr("Cy"));
}

// A score that could not be posted while the game was offline waits in the save; days later, with the game online
// again, it is taken, once.
TEST_F(Online, AScoreQueuedOfflineIsTakenWhenTheGameIsBack) {
    const std::string host = Settings::Text("api_host");
    Settings::Set("api_host", "");
    LeaderboardManager::PostScore(LeaderboardTypes::Endless, kCurrentEndlessBoard, {40, 60, 3});
    // The endless state may not exist until the run is queued, so the pointer is checked before
    // the queue is looked at.
    TestGame::RunUntil(
        [] { return GameStateManager::State->Endless && !GameStateManager::State->Endless->notSubmitted.empty(); });

    Clock::Skip(3 * 24 * 60 * 60);
    // Started after the skip so that the server takes up the new date. It also sets the host
    // again, and with that the game is back online.
    StartServer();
    // Both passes start before any answer can arrive, so the second finds the run still waiting.
    // The total of 40 at the end, not 80, shows that it was counted once all the same.
    for (int pass = 0; pass < 2; ++pass) RequestQueueManager::requestQueue();
    TestGame::RunUntil([] {
        Settle();
        return GameStateManager::State->Endless->notSubmitted.empty();
    });
    const Json mine = LocalServer::Call(
        "GetUserScoreLeaderboard",
        Json::Members{{"LeaderboardType", "Endless"}, {"EventId", -1}, {"UserId", ProfileManager::UserId()}});
    EXPECT_EQ(Json::Parse(mine.At("UserData").AsString()).At("UserScore").At("Score").AsNumber(), 40);
}

/// Registers a player as another game would: without a key, as before there were any, or with one.
std::string Register(const std::string& user, const std::string& device, const std::string& key = {}) {
    // With a key, the registration both names the public half and is signed with the private one.
    // Without a key, it leaves the player open to be tied later.
    Json::Members registration{
        {"User_ID", user}, {"Device_ID", device}, {"Level", 1}, {"Avatar_ID", 0}, {"UserName", "Old " + user}};
    if (!key.empty()) registration.emplace_back("PublicKey", ToHex(PublicKeyOf(key)));
    return Outcome("SetUser", registration, key);
}

TEST_F(Online, APlayerFromBeforeKeysIsTiedOnlyFromTheirOwnDevice) {
    // Puts another user id into the save and sends the game's own registration, which carries this
    // device's id. The answer only says that the registration was accepted, not that the key was
    // tied.
    const auto gameRegistersAs = [](const std::string& user) {
        GameStateManager::State->UserID = user;
        bool accepted = false;
        std::make_shared<SetUserRequestHandler>()->Send(UserProfileData().GetAllProfileParameters(),
                                                        [&](bool succeeded) { accepted = succeeded; });
        Settle();
        return accepted;
    };
    // An unsigned rename serves as the probe: it goes through while no key is tied to the player
    // and is refused with 403 once one is.
    const auto rename = [](const std::string& user) {
        return Outcome("ChangeProfile", Json::Members{{"User_ID", user}, {"Avatar_ID", 2}, {"UserName", "Mallory"}});
    };

    // Known to the server from this very device, so the game's registration ties its key at once.
    Register("old-timer", PlatformSpecific::GetDeviceID());
    EXPECT_TRUE(gameRegistersAs("old-timer"));
    EXPECT_THAT(rename("old-timer"), testing::HasSubstr("403"));

    // Restored on a new device, the player still plays, but their key waits for the device that the server knows.
    // Nobody else's registration ties a key or moves them meanwhile.
    Register("wanderer", "the old phone");
    EXPECT_TRUE(gameRegistersAs("wanderer"));
    // Accepted, yet without effect on the key: the device is neither the one the server knows nor
    // does it become that one. The unsigned rename that follows still works.
    EXPECT_THAT(Register("wanderer", "a third phone", std::string(kSigningKeySize, 'm')),
                testing::HasSubstr(R"("result":true)"));
    EXPECT_EQ(rename("wanderer"), R"({"result":true})");
    // The known device brings a key at last. That it is still accepted as the known one shows that
    // the two registrations in between did not replace it.
    EXPECT_THAT(Register("wanderer", "the old phone", std::string(kSigningKeySize, 'p')),
                testing::HasSubstr(R"("result":true)"));
    EXPECT_THAT(rename("wanderer"), testing::HasSubstr("403"));
}

TEST(Profile, ADamagedFileIsKeptAsideAndBegunAnew) {
    // The function given to TestGame puts the file in place before the game reads its profile, so
    // the game starts with the damage already there.
    const TestGame game([] { DataFolder::Write(SavingSystem::kProfileFile, "noise"); });
    EXPECT_TRUE(DataFolder::Has("UserProfileData.damaged-1"));
    // The whole text is matched, so a field added to the profile has to be added here. IsChanged
    // is true because the server has yet to hear of the new player.
    EXPECT_THAT(SavingSystem::Load(SavingSystem::kProfileFile),
                testing::MatchesRegex(
                    R"(\{"Id":0,"UserID":".{36}","AvatarID":0,"UserName":"Player_[0-9]{5}","ShortID":null,)"
                    R"("IsChanged":true,"IsReferralUsed":false,"ReferralCodeUsed":0,"ReferralCodeUsedCount":0\})"));
}

TEST(Profile, AStoredNameThatTheServerWouldRefuseGivesWayToANewOne) {
    const TestGame game([] {
        // The name is 65 characters long. IsChanged is stored as false, so finding it true below
        // shows that the replacement name is marked to be sent.
        SavingSystem::Save(SavingSystem::kProfileFile,
                           R"({"UserName": ")" + std::string(65, 'x') + R"(", "IsChanged": false})");
    });
    EXPECT_THAT(ProfileManager::UserName(), testing::MatchesRegex("Player_[0-9]{5}"));
    EXPECT_THAT(SavingSystem::Load(SavingSystem::kProfileFile), testing::HasSubstr(R"("IsChanged":true)"));
}

TEST(Profile, ANameThatCannotBeStoredIsTriedAgain) {
    const TestGame game;
    const std::filesystem::path file = DataFolder::PathOf(SavingSystem::kProfileFile);
    std::filesystem::remove(file);
    // A directory in the file's place makes the write fail, and since it is not empty, it cannot
    // simply be replaced by a file either.
    std::filesystem::create_directories(file / "in-the-way");
    ProfileManager::ChangeProfile(3, "Rostam");
    // One frame lets the first attempt happen and fail before the obstacle is cleared. Without it,
    // the write might succeed at once and no retry would be tested.
    RunFrames(1);
    std::filesystem::remove_all(file);
    // A little longer than the retry interval, so that the next attempt is certainly due.
    RunSeconds(PendingWrite::kRetrySeconds + 0.1);
    EXPECT_THAT(SavingSystem::Load(SavingSystem::kProfileFile), testing::HasSubstr(R"("UserName":"Rostam")"));
}

TEST(Profile, ADefaultNameHasFiveDigits) {
    // Short numbers are filled with zeros, long ones keep their last five digits: 63871761600
    // gives 61600. The second number is also too large for 32 bits.
    EXPECT_EQ(DefaultPlayerName(42), "Player_00042");
    EXPECT_EQ(DefaultPlayerName(63'871'761'600), "Player_61600");
}

TEST(Profile, TheNameDialogAnswersAndGoes) {
    const TestGame game;
    std::string name;
    const auto dialog = Template<NameDialog>::Load("online/name_dialog").Create();
    dialog->Show("Who are you?", [&](const std::string& typed) { name = typed; });
    dialog->Host().GetInChildren<TextInput>()->SetText(" Ana");
    dialog->Host().Find("Ok")->Get<Button>()->Press();
    // The dialog is gone only after a frame has run, so the handle is checked after this.
    RunFrames(1);
    // The name arrives as typed, with its leading space; the dialog does not trim it.
    EXPECT_EQ(name, " Ana");
    EXPECT_FALSE(dialog);
}

TEST(Support, TheDeskOpensAfterAWhileAndEachErrorIsKeptOnce) {
    const TestGame game;
    // The repeated "first" is dropped and the order of first appearance is kept. The warning is
    // not collected, as the log holds errors only.
    for (const char* message : {"first", "second", "first"}) Log::Error("{}", message);
    Log::Warning("no error");
    TakeLoggedErrors();
    EXPECT_EQ(CatchExceptionHandler::GetLogs(), "first--second");

    // Whether the desk opened is read from the folder it writes its report to.
    const auto askForHelp = [&] {
        SupportDeskManager::ShowFaq({});
        return exists(game / "reports/support");
    };
    // Asked right after the start, the desk stays shut. The early attempt does not count against
    // the player: four seconds later the same call opens it.
    EXPECT_FALSE(askForHelp());
    RunSeconds(4);
    EXPECT_TRUE(askForHelp());
}

}  // namespace
}  // namespace redoubt
