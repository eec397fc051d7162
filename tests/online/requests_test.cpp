// The game against a server whose every answer the test writes.

#include <mutex>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/events/event_manager.h"
#include "base/strings.h"
#include "modes/endless/endless_data.h"
#include "online/friends/friends_manager.h"
#include "online/leaderboards/leaderboard_data.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/leaderboards/request_queue_manager.h"
#include "online/profile/profile_manager.h"
#include "online/referrals/reward_manager.h"
#include "online/requests/connection_utils.h"
#include "online/requests/request_handler.h"
#include "platform/network/http.h"
#include "state/game_state_manager.h"
#include "tests/loopback/loopback_server.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

// Runs the real request code against a server on this machine. A test puts an answer under a
// function's name in scripts, starts a request, and lets Settle or Outcome drive frames until it
// is over. The answer is made from the signature of the request itself, because the client accepts
// only one sealed for the request it sent. The calls map then tells how often each function was
// asked.
class Requests : public testing::Test {
protected:
    /// The body of an answer, given the request's signature.
    using Script = std::function<std::string(const std::string& signature)>;

    // The setting holds a bare host, as the client puts the scheme in front itself.
    void SetUp() override { Settings::Set("api_host", Replace(_server.Url(), "https://", "")); }

    // Seals a payload as the server does: d1 is the scrambled text, and d3 a hash over the plain
    // text followed by the request's signature. The same payload therefore needs a new d3 for each
    // request.
    static Script Signed(std::string payload) {
        return [payload](const std::string& signature) {
            return fmt::format(R"({{"d1":"{}","d3":"{}"}})", ConnectionUtils::TX(payload),
                               ConnectionUtils::HMACSHA1_Hash(payload + signature));
        };
    }

    // The document goes in as a text within the JSON and not as an object, so the client parses
    // twice and either parse can fail.
    static Script Carrying(const char* key, const char* document) {
        return Signed(Json(Json::Members{{"result", true}, {key, document}}).Text());
    }

    // Sends the body unsealed, for answers that must fail before any payload is read.
    static Script Raw(std::string body) {
        return [body](const std::string&) { return body; };
    }

    /// Until no request is out and no task is about to send one.
    static void Settle() {
        // One quiet moment is not enough, because a frame may run a task that sends the next
        // request. Traffic sets the count back to 0, so the loop ends after four passes in a row
        // that found nothing under way.
        for (int quietFrames = 0; quietFrames < 4; ++quietFrames) {
            for (; Http::IsBusy(); quietFrames = 0) Http::Update(5);
            Frame::Run();
        }
    }

    // Runs one operation to its end and returns what it reported. The callback writes into a local
    // vector, so everything must settle before the return. A callback that comes twice fails the
    // check on the size; one that never comes also makes at(0) throw.
    static bool Outcome(const std::function<void(const OnFinished&)>& send) {
        std::vector<bool> outcomes;
        send([&](bool succeeded) { outcomes.push_back(succeeded); });
        Settle();
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.at(0);
    }

    // Answer reads both maps under its lock, which the tests do not take, so change them only
    // while no request is out.
    std::map<std::string, Script> scripts;
    std::map<std::string, int> calls;

private:
    std::optional<std::string> Answer(const LoopbackServer::Request& request) {
        const std::lock_guard lock(_turn);
        // The target "/api/UserFriend/AddFriend/" splits into an empty part, "api", "UserFriend"
        // and "AddFriend", so the function's name is at 3.
        const std::string function = Split(request.target, '/').at(3);
        // Counted before the script is looked up, so a request without a script shows in calls as
        // well.
        ++calls[function];
        if (!scripts.contains(function)) return std::nullopt;
        return scripts[function](request.header("secret_name"));
    }

    // The order matters. The server needs the game's path when it is built and the mutex when it
    // answers, and as the last member it is destroyed first, while the mutex and both maps still
    // exist.
    TestGame _game;
    std::mutex _turn;
    LoopbackServer _server{_game.Path(), std::bind_front(&Requests::Answer, this)};
};

// The expected texts were worked out with other tools; the signature with `openssl dgst -sha1 -hmac`.
TEST(RequestWire, ARequestIsScrambledAndSigned) {
    const TestHome home;
    Settings::Set("api_host", "api.example.org");
    // Seal only builds the request, so this test needs no server. The parameters become d0, d1 and
    // so on in the order given, and a null one keeps its place with an empty value.
    const Http::Request request = RequestHandler::Seal(
        "AddFriend", RequestParameters({{"Name", "آنا"}, {"Level", 37}, {"Empty", nullptr}, {"Version", "v2"}}));
    EXPECT_EQ(request.url, "https://api.example.org/api/UserFriend/AddFriend/");
    EXPECT_EQ(
        request.body,
        "d0=c9EIjlbx&d1=mK8%3D&d2=&d3=3e8%3D&param=8NKc%2FZD11%2FvZlfCG44%2BtgaPmi%2FuP9tT42ozpm%2BiB7oCi%2Fw%3D%3D");
    EXPECT_EQ(request.headers, (Http::Pairs{{"secret_name", "ce0abf764de50c5bebf7367dd1b50305ca43549e"}}));
    // A request has to give up before the next purchase poll is due.
    EXPECT_LT(request.timeoutSeconds, ConnectionSettings::LOG_PURCHASE_INTERVAL);
    // FX undoes the scrambling, shown here on the value sent as d0.
    EXPECT_EQ(ConnectionUtils::FX("c9EIjlbx"), "آنا");
}

TEST_F(Requests, RubbishFailsOnceAndLeavesWhatWasKept) {
    // One good answer comes first, so that there is a friend list to lose.
    const Script good = Carrying("FriendList", R"({"Friends": [{"UserNameShow": "Ben", "Avatar_Id": "7"}]})");
    scripts["GetFriendList"] = good;
    ASSERT_TRUE(Outcome(FriendsManager::GetPlayerFriends));

    // The rows go from the outside in: bodies that are no JSON object or lack the sealed fields, a
    // seal that does not fit, and then well-sealed payloads with broken, missing or mistyped
    // contents. The 100,000 open brackets would exhaust the stack of a parser that recursed
    // without a limit.
    const Script rubbish[] = {Raw(""),
                              Raw("[1]"),
                              Raw("{\"d1\": "),
                              Raw("{}"),
                              Raw(R"({"d1": "!", "d3": ""})"),
                              Raw("{\"a\":" + std::string(100'000, '[')),
                              [&](const std::string&) { return good("another request's signature"); },
                              Signed("{\"result\": tr"),
                              Signed("[]"),
                              Signed(R"({"result": true})"),
                              Carrying("FriendList", "{\"Friends\": ["),
                              Carrying("FriendList", R"({"Friends": 5})")};
    for (const Script& answer : rubbish) {
        scripts["GetFriendList"] = answer;
        // The pointer difference prints the index of the failing row.
        EXPECT_FALSE(Outcome(FriendsManager::GetPlayerFriends)) << &answer - rubbish;
    }
    ASSERT_EQ(FriendsManager::Friends.size(), 1u);
    // The avatar came as the text "7" and is kept as a number.
    EXPECT_EQ(FriendsManager::Friends[0].AvatarId, 7);
}

// Whatever is stored goes back to the server, which refuses a name longer than it takes: a validly signed profile is
// held to what a player could have typed, and to the avatars that there are.
TEST_F(Requests, AProfileFromTheServerKeepsOnlyWhatAPlayerCouldHaveChosen) {
    // Serves a valid profile with the given fields replaced, and fetches it.
    const auto answering = [&](const Json::Members& changes) {
        Json profile(Json::Members{{"Id", 5}, {"ShortId", "K7Q2ZP"}, {"AvatarId", 2}, {"UserName", "Rostam"}});
        for (const auto& [field, value] : changes) profile.Set(field, value);
        profile.Set("UserData", "{}");
        scripts["GetProfile"] = Signed(Json(Json::Members{{"result", true}, {"UserProfile", profile.Text()}}).Text());
        return Outcome([](const OnFinished& onFinished) { ProfileManager::GetProfile(onFinished); });
    };
    ASSERT_TRUE(answering({}));
    // Each row spoils one field of the valid profile. The two long texts are one character over
    // their limit, and the explicit length of 7 keeps the NUL inside the name.
    const std::pair<const char*, Json::Members> spoilt[] = {
        {"a name too long", {{"UserName", std::string(kLongestUserName + 1, 'x')}}},
        {"a name of no letters", {{"UserName", "   "}}},
        {"a name over two lines", {{"UserName", "Ro\nstam"}}},
        {"a name with a NUL", {{"UserName", std::string("Ro\0stam", 7)}}},
        {"an avatar past the last", {{"AvatarId", 999}}},
        {"an avatar before the first", {{"AvatarId", -1}}},
        {"a code too long", {{"ShortId", std::string(kLongestShortId + 1, 'K')}}},
    };
    for (const auto& [fault, profile] : spoilt) {
        // The outcome is not checked: a spoilt profile may be refused whole or in part, as long as
        // the values kept from the valid one stay.
        answering(profile);
        EXPECT_EQ(std::tuple(ProfileManager::UserName(), ProfileManager::AvatarId(), ProfileManager::ShortId()),
                  std::tuple("Rostam", 2, "K7Q2ZP"))
            << fault;
    }
}

TEST_F(Requests, AnUntrustedServerIsNeverAsked) {
    scripts["ChangeProfile"] = Signed("{}");
    Settings::Set("ca_file", "");
    EXPECT_FALSE(Outcome([](const OnFinished& done) { ProfileManager::ChangeProfile(1, "Ana", done); }));
    // A script is ready, so a count of 0 means that the request never reached the server, not that
    // it went unanswered. The new name is kept locally even so.
    EXPECT_EQ(calls["ChangeProfile"], 0);
    EXPECT_EQ(ProfileManager::UserName(), "Ana");
}

TEST_F(Requests, OnlyAnExplicitNoFailsAChange) {
    const auto remove = [](const OnFinished& done) { FriendsManager::RemoveFriendship({}, done); };
    // An answer without a result counts as success; only a result of false makes the change fail.
    scripts["RemoveFriend"] = Signed("{}");
    EXPECT_TRUE(Outcome(remove));
    scripts["RemoveFriend"] = Signed(R"({"result": false})");
    EXPECT_FALSE(Outcome(remove));
}

// A player with no score on a board is told so with a bare no, which is an answer and not a failure.
TEST_F(Requests, APlayerWithoutAScoreHasNoRecordAndNoFailure) {
    const auto mine = std::make_shared<LeaderboardSelfData>();
    mine->SetParameters("-1", LeaderboardTypes::Endless);
    const auto fetch = [&](const OnFinished& done) { mine->getData(done); };
    scripts["GetUserScoreLeaderboard"] = Signed(R"({"result": false})");
    EXPECT_TRUE(Outcome(fetch));
    EXPECT_FALSE(mine->myRecord);
    // Both answers contradict themselves, a yes without a record and a no with one, so they count
    // as failures and not as a missing score.
    for (const char* wrong : {R"({"result": true})", R"({"result": false, "UserData": "{}"})"}) {
        scripts["GetUserScoreLeaderboard"] = Signed(wrong);
        EXPECT_FALSE(Outcome(fetch)) << wrong;
    }
}

TEST_F(Requests, QueuedScoresSurviveFailuresAndAreSentOnce) {
    // The same run posted twice for one board takes one place in the queue. With the event's score
    // that makes the 2 entries expected below.
    for (int run = 0; run < 2; ++run)
        LeaderboardManager::PostScore(LeaderboardTypes::Endless, kCurrentEndlessBoard, {40, 60, 3});
    LeaderboardManager::PostScore(LeaderboardTypes::Event, "7", {5, 5, 5});
    Settle();
    const auto& queue = GameStateManager::State->Endless->notSubmitted;
    scripts["AddOrUpdateLeaderboard"] = Signed(R"({"result": false})");
    RequestQueueManager::requestQueue();
    Settle();
    ASSERT_EQ(queue.size(), 2u);

    // Forgets the failed attempts, so that the count below covers only the accepted ones.
    calls.clear();
    scripts["AddOrUpdateLeaderboard"] = Signed(R"({"result": true})");
    // Three passes start before any answer is in. Entries already on their way must not go out
    // again, so two scores make two calls and not six.
    for (int pass = 0; pass < 3; ++pass) RequestQueueManager::requestQueue();
    Settle();
    EXPECT_EQ(calls["AddOrUpdateLeaderboard"], 2);
    EXPECT_TRUE(queue.empty());
}

TEST_F(Requests, PurchasesStayQueuedUntilTheyAreAccepted) {
    auto& queue = GameStateManager::State->UnsentPurchases;
    // Returns as soon as a request is out, before its answer is handled. The lines between this
    // and Settle therefore act while the purchases are under way.
    const auto awaitPoll = [] { TestGame::RunUntil(Http::IsBusy, 11); };
    scripts["SetUser"] = Signed(R"({"result": true})");
    // The user request is finished first; otherwise the wait for a busy connection could end on it
    // instead of on a purchase.
    ProfileManager::ForceSetUser();
    Settle();

    queue = {"small_pack"};
    scripts["logpurchase"] = Raw("rubbish");
    awaitPoll();
    Settle();
    ASSERT_EQ(queue.size(), 1u);

    scripts["logpurchase"] = Signed(R"({"result": true})");
    awaitPoll();
    // This purchase joins after the request has left. Acceptance may remove only what the request
    // carried, so small_pack goes and this one stays.
    queue.push_back("bought_meanwhile");
    Settle();
    EXPECT_THAT(queue, testing::ElementsAre("bought_meanwhile"));

    // A cloud copy that arrives meanwhile may hold fewer than the request carried.
    awaitPoll();
    // The request carried one purchase and the queue is now empty, so the removal must not reach
    // past the end.
    queue.clear();
    Settle();
    EXPECT_TRUE(queue.empty());
}

TEST_F(Requests, OverlappingChecksPayAnEventsPrizeOnce) {
    // The keys are the last rank of each prize. Rank 2 lies past 1 but within 3, so it earns 30
    // and not 90.
    GameStateManager::AddToLeaderboard(LeaderboardType::CLASSIC_LIVEOPS, "7",
                                       {{1, {{RewardType::hardCurrency, 90}}}, {3, {{RewardType::hardCurrency, 30}}}});
    const int before = GameStateManager::State->Token;
    const auto check = [] {
        // Both events fire before anything settles, so two checks run side by side over the same
        // record.
        for (int fetch = 0; fetch < 2; ++fetch) EventManager::Fire(EventKeys::ON_PROFILE_RECEVIED);
        Settle();
    };
    scripts["GetEventStatus"] = Carrying("eventStatus", R"({"State": true})");
    scripts["HasUserReceivedRewards"] = Carrying("ReceivedRewards", R"({"State": false})");
    scripts["SetLeaderboardEventDataReward"] = Signed(R"({"result": true})");
    // Without a rank there is nothing to claim. The record has to stay, or the check further down
    // would find no prize to pay.
    for (const char* noRank : {"{}", R"({"UserScore": {"Score": 5}})"}) {
        scripts["GetUserScoreLeaderboard"] = Carrying("UserData", noRank);
        check();
    }
    ASSERT_EQ(calls["SetLeaderboardEventDataReward"], 0);

    scripts["GetUserScoreLeaderboard"] = Carrying("UserData", R"({"UserScore": {"Score": 5, "Index": 2}})");
    check();
    EXPECT_EQ(calls["SetLeaderboardEventDataReward"], 1);
    EXPECT_EQ(GameStateManager::State->Token, before + 30);
    EXPECT_TRUE(GameStateManager::State->leaderboards.empty());
}

TEST_F(Requests, APrizeThatTheServerTookIsPaidOnceThoughItsAnswerWasLost) {
    GameStateManager::AddToLeaderboard(LeaderboardType::CLASSIC_LIVEOPS, "7", {{1, {{RewardType::hardCurrency, 90}}}});
    const int before = GameStateManager::State->Token;
    const auto check = [] {
        EventManager::Fire(EventKeys::ON_PROFILE_RECEVIED);
        Settle();
    };
    bool isTaken = false;
    scripts["GetEventStatus"] = Carrying("eventStatus", R"({"State": true})");
    // Looks at isTaken for each request, so the answer turns to true once the claim has arrived.
    scripts["HasUserReceivedRewards"] = [&](const std::string& signature) {
        return Carrying("ReceivedRewards", isTaken ? R"({"State": true})" : R"({"State": false})")(signature);
    };
    scripts["GetUserScoreLeaderboard"] = Carrying("UserData", R"({"UserScore": {"Score": 5, "Index": 1}})");
    // The server books the claim but sends an empty body, which the client can only take as a
    // failure.
    scripts["SetLeaderboardEventDataReward"] = [&](const std::string&) {
        isTaken = true;
        return std::string();
    };
    check();
    // Nothing is paid while the claim is unconfirmed.
    ASSERT_EQ(GameStateManager::State->Token, before);

    // The game starts again on what it had saved.
    GameStateManager::InitializeGameStateManager();
    check();
    // The saved state still knows that this game had begun the claim. When the server now reports
    // the prize as received, that confirms the claim, so the 90 is paid without a second request.
    EXPECT_EQ(GameStateManager::State->Token, before + 90);
    EXPECT_TRUE(GameStateManager::State->leaderboards.empty());
    EXPECT_EQ(calls["SetLeaderboardEventDataReward"], 1);

    // A copy of the record from before the claim, as another device may hold, is not paid again.
    GameStateManager::AddToLeaderboard(LeaderboardType::CLASSIC_LIVEOPS, "7", {{1, {{RewardType::hardCurrency, 90}}}});
    // This record carries no begun claim, so the same report from the server means that the prize
    // was paid before, and it earns nothing.
    check();
    EXPECT_EQ(GameStateManager::State->Token, before + 90);
    EXPECT_EQ(calls["SetLeaderboardEventDataReward"], 1);
}

TEST_F(Requests, AMilestoneIsClaimedOnceAndNeverOverAnUnknownState) {
    const auto claim = [](const OnFinished& done) { RewardManager::SetRewardState(2, done); };
    scripts["SetRewardState"] = Signed("{}");
    scripts["GetRewardState"] = Carrying("GetRewardState", "{}");
    // The state is not known yet, so the claim is refused, and the state that this attempt fetches
    // is unusable.
    EXPECT_FALSE(Outcome(claim));
    scripts["GetRewardState"] = Carrying("GetRewardState", R"({"userReward": {"RewardData": "1"}})");
    // Refused again, because the state was still unknown when the claim was made. This time the
    // fetch succeeds and shows milestone 0 as received, so the next claim can go ahead.
    EXPECT_FALSE(Outcome(claim));
    EXPECT_TRUE(RewardManager::IsRewardRecieved(0));

    // Not settled on purpose: the claim on the next line comes while this one is still out and
    // must fail. The one after that fails because the milestone has been received.
    claim([](bool claimed) { EXPECT_TRUE(claimed); });
    EXPECT_FALSE(Outcome(claim));
    EXPECT_FALSE(Outcome(claim));
    EXPECT_TRUE(RewardManager::IsRewardRecieved(2));
    EXPECT_EQ(calls["SetRewardState"], 1);
}

}  // namespace
}  // namespace redoubt
