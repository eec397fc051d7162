/*
 * Takes each remembered board from closed to paid. CheckAll starts a coroutine per board; Check
 * asks whether the board is over and already paid, GetReward finds the player's rank and registers
 * the claim, and ClaimReward grants the prize and forgets the board. The helpers at the top turn
 * requests with callbacks into tasks that can be awaited. The isClaimSent flag in the save links
 * one round to the next: it is set before the server is told, so a claim whose answer was lost can
 * be recognised later.
 */
#include "online/leaderboards/leaderboard_reward_manager.h"

#include <optional>

#include "app/events/event_manager.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "modes/conveyor/conveyor_reward_chest_popup.h"
#include "online/leaderboards/leaderboard_requests.h"
#include "online/leaderboards/leaderboard_weeks.h"
#include "online/profile/profile_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

/// Whether the request that `send` starts has succeeded.
TaskOf<bool> Answer(Owner, std::function<void(const OnFinished&)> send) {
    // Shared with the callback, so that a late answer still has a place to go if this coroutine
    // has been stopped. The optional stays empty until there is an answer, and a failure therefore
    // ends the wait just as a success does.
    const auto outcome = std::make_shared<std::optional<bool>>();
    send([outcome](bool succeeded) { *outcome = succeeded; });
    while (!outcome->has_value()) co_await NextFrame();
    co_return **outcome;
}

// Not a coroutine itself: the lambda copies the parameters and the handler before the task is
// returned, so a temporary passed in by reference may go away while the request is under way.
TaskOf<bool> Ask(Owner owner, std::shared_ptr<RequestHandler> handler, const JsonDict& parameters) {
    return Answer(owner, [=](const OnFinished& done) { handler->Send(parameters, done, kLeaderboardVersion); });
}

TaskOf<bool> Ask(Owner owner, std::shared_ptr<LeaderboardSelfData> mine) {
    return Answer(owner, [=](const OnFinished& done) { mine->getData(done); });
}

TaskOf<bool> IsOver(Owner owner, std::string eventId, LeaderboardTypes type) {
    if (type == LeaderboardTypes::Event) {
        const auto status = std::make_shared<GetEventStatusRequestHandler>();
        const TaskOf<bool> answered = Ask(owner, status, RequestParameters({{"EventName", eventId}}));
        co_await answered;
        // A question that failed counts as not over, which leaves the board for a later round.
        co_return answered.Value() && status->state;
    }
    const auto week = std::make_shared<GetWeekNumberRequestHandler>();
    const TaskOf<bool> answered = Ask(owner, week, {});
    co_await answered;
    // The id of an endless board is its week number. Text that is not a number is compared as week
    // 0.
    co_return answered.Value() && IsWeekOver(ParseInt(eventId).value_or(0), week->recordWeek);
}

/// Whether the server has the board's prize down as paid; nothing when it could not be asked.
TaskOf<std::optional<bool>> IsPaid(Owner owner, std::string eventId, LeaderboardTypes type) {
    const auto paid = std::make_shared<HasUserReceivedRewardsRequestHandler>();
    const TaskOf<bool> answered =
        Ask(owner, paid,
            RequestParameters(
                {{"leaderboardType", NameOf(type)}, {"EventName", eventId}, {"UserId", ProfileManager::UserId()}}));
    co_await answered;
    // Failure is kept apart from a no, because Check would take a no as leave to claim the prize.
    co_return answered.Value() ? std::optional(paid->state) : std::nullopt;
}

bool IsClaimSent(const std::string& eventId, LeaderboardTypes type) {
    const int board = GameStateManager::FindLeaderboard(eventId, type, true);
    return board >= 0 && GameStateManager::State->leaderboards.at(board).isClaimSent;
}

}  // namespace

REGISTER_COMPONENT(LeaderboardRewardManager);

void LeaderboardRewardManager::Initialize() {
    EventManager::Subscribe(EventKeys::ON_PROFILE_RECEVIED, this, &LeaderboardRewardManager::CheckAll);
}

void LeaderboardRewardManager::CheckAll() {
    for (const ParticipatedLeaderboard& board : GameStateManager::State->leaderboards) {
        // The first lookup of a board creates an idle task. One still running is left alone, so
        // two profile fetches in quick succession do not claim the same prize side by side.
        Task& check = _checks[{board.leaderboardType, board.id}];
        if (!check.IsRunning()) check = Check(board.id, board.leaderboardType);
    }
}

// The id is taken by value, as the coroutine can outlive the board's entry, which ClaimReward
// erases.
Task LeaderboardRewardManager::Check(std::string eventId, LeaderboardTypes type) {
    const bool isOver = co_await IsOver(this, eventId, type);
    if (!isOver) co_return;
    const std::optional<bool> isPaid = co_await IsPaid(this, eventId, type);
    // A prize paid to another copy of the record stays so. One that this record claimed itself was taken by the
    // server, but the player has not had it yet.
    if (isPaid && (!*isPaid || IsClaimSent(eventId, type))) co_await GetReward(eventId, type, *isPaid);
}

Task LeaderboardRewardManager::GetReward(std::string eventId, LeaderboardTypes type, bool isNoted) {
    const auto mine = std::make_shared<LeaderboardSelfData>();
    mine->SetParameters(eventId, type);
    co_await Ask(this, mine);
    // Looked up after the wait, since another board's claim may have erased an entry meanwhile and
    // shifted the positions. Without a board, an entry or a rank of at least 1, nothing is claimed
    // and the save is left as it is.
    const int board = GameStateManager::FindLeaderboard(eventId, type, true);
    if (board < 0 || !mine->myRecord || mine->myRecord->Index < 1) co_return;

    // Chosen before the next wait and kept as a copy, because the index in board may no longer be
    // right afterwards.
    const std::vector<TacticalReward> rewards = GameStateManager::SelectRewardLeaderboard(
        mine->myRecord->Index, GameStateManager::State->leaderboards.at(board).rewards);
    if (!isNoted) {
        GameStateManager::State->leaderboards.at(board).isClaimSent = true;
        GameStateManager::Save();
        co_await NextFrame();  // So that it is on the disk before the server hears of the claim.
        const TaskOf<bool> noted = Ask(this, std::make_shared<SetLeaderboardRewardRequestHandler>(),
                                       RequestParameters({{"LeaderboardType", NameOf(type)},
                                                          {"EventName", eventId},
                                                          {"UserId", ProfileManager::UserId()},
                                                          {"RewardData", RewardToString(rewards)}}));
        co_await noted;
        // The flag stays set. If the server did take the claim, the next round finds it paid and
        // comes back with isNoted true, which skips the post; if not, the claim is posted again.
        if (!noted.Value()) co_return;
    }
    ClaimReward(rewards, eventId, type);
}

void LeaderboardRewardManager::ClaimReward(const std::vector<TacticalReward>& rewards, const std::string& eventId,
                                           LeaderboardTypes type) {
    const int board = GameStateManager::FindLeaderboard(eventId, type, true);
    // A board that is gone has been dealt with already, so its prize is not granted twice.
    if (board < 0) return;
    std::vector<ParticipatedLeaderboard>& boards = GameStateManager::State->leaderboards;
    // Forgetting the board and granting its prizes go into one save with no wait between them, so
    // the save does not hold the prize alongside a board still due.
    boards.erase(boards.begin() + board);
    for (const TacticalReward& reward : rewards) GameStateManager::AddReward(reward);
    GameStateManager::Save();

    // A rank that earns nothing still has its board forgotten above, but opens no chest.
    if (rewards.empty()) return;
    // The chest shows what it is given as it opens, and another reward may wait in line before it.
    PopupQueue::Enqueue(Owner::Process(), [rewards] {
        ConveyorRewardChestPopup::chestRewards = rewards;
        return UIManager::Open(ScreenIds::UIConveyorRewardPopup);
    });
}

void LeaderboardRewardManager::AddEndlessLeaderboard() {
    GameStateManager::AddToLeaderboardLoop(LeaderboardType::ENDLESS_MODE, "50",
                                           GameStateManager::EndlessLeaderboardReward());
}

std::string LeaderboardRewardManager::RewardToString(const std::vector<TacticalReward>& rewards) {
    std::string text;
    for (const TacticalReward& reward : rewards) {
        // Tokens and cash are named, and other types leave the name blank: 20 tokens, 500 cash and
        // an avatar 3 become "20xtoken,500xcash,3x,". Each entry ends with a comma, the last one
        // too.
        const bool isTokens = reward.rewardType == RewardType::hardCurrency;
        const bool isCash = reward.rewardType == RewardType::softCurrencyEndless;
        text += Format("{0}x{1},", reward.intParameter, isTokens ? "token" : isCash ? "cash" : "");
    }
    return text;
}

}  // namespace redoubt
