/*
 * Fetches the text of claim flags from the server, keeps it split up, and sends it back with one
 * more claim in it. A registration drops the flags and fetches them anew. A claim sends the whole
 * text, and the flags held here change only when the server accepts it. `_isClaiming` therefore
 * lets one claim out at a time: two at once would start from the same flags, and the later text
 * would lack the other's claim.
 */
#include "online/referrals/reward_manager.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "online/profile/profile_manager.h"
#include "online/requests/request_handler.h"

namespace redoubt {
namespace {

constexpr const char* kClaimed = "1";
constexpr const char* kUnclaimed = "0";
constexpr const char* kSeparator = "-";

struct GetReferralRewardRequestHandler : RequestHandler {
    GetReferralRewardRequestHandler()
        : RequestHandler(RequestID::GetRewardState, RequestFunctionNames::GET_REWARD_STATE) {}

    bool VerifyResponse(const JsonDict& response) override {
        const JsonDict document = InnerDocument(response, "GetRewardState");
        const JsonDict* userReward = document.GetJsonDict("userReward");
        // An answer without "userReward" fails and leaves the flags as they were.
        if (userReward) RewardManager::ChangeRewardString(userReward->GetString("RewardData"));
        return userReward != nullptr;
    }
};

}  // namespace

REGISTER_COMPONENT(RewardManager);

void RewardManager::Initialize() {
    // A registration may be another player's, whose save came from the cloud.
    EventManager::Subscribe(EventKeys::ON_SET_USER_SUCCESS, this, [this] {
        // Dropped before the fetch, so that if it fails the state is unknown rather than the
        // earlier player's.
        _referralRewards.reset();
        GetReward();
    });
}

void RewardManager::GetReward(const OnFinished& onFinished) {
    std::make_shared<GetReferralRewardRequestHandler>()->Send(
        RequestParameters({{"User_Id", ProfileManager::UserId()}}), onFinished);
}

void RewardManager::SetRewardState(int index, const OnFinished& onFinished) {
    if (Instance->_isClaiming || IsRewardRecieved(index)) return onFinished(false);
    const std::optional<std::vector<std::string>>& rewards = Instance->_referralRewards;
    // A text built from unknown flags would lack the earlier claims, so none is sent. The player
    // can claim again once the fetch has succeeded.
    if (!rewards) return GetReward([onFinished](bool) { onFinished(false); });

    const std::string state = WithClaim(*rewards, index);
    const JsonDict parameters = RequestParameters({{"User_Id", ProfileManager::UserId()}, {"RewardState", state}});
    // Raised before sending, so that it already holds whenever the answer comes.
    Instance->_isClaiming = true;
    std::make_shared<RequestHandler>(RequestID::SetRewardState, RequestFunctionNames::SET_REWARD_STATE)
        ->Send(parameters, [state, onFinished](bool accepted) {
            // Lowered on failure too, or no later claim could be made.
            Instance->_isClaiming = false;
            // Must precede `onFinished`, whose caller redraws the milestones from these flags.
            if (accepted) ChangeRewardString(state);
            onFinished(accepted);
            if (accepted) LogManager::LogState(LogKeys::SET_REFERRAL_REWARD, state);
        });
}

bool RewardManager::IsRewardRecieved(int index) {
    const auto& flags = Instance->_referralRewards;
    // Unknown flags, an index past their end and any text but "1" all read as unclaimed.
    return flags && index < SizeOf(*flags) && flags->at(index) == kClaimed;
}

void RewardManager::ChangeRewardString(const std::string& text) {
    Instance->_referralRewards = Split(text, kSeparator);
}

// Works on its own copy, so the flags held by the manager are untouched if the server refuses.
std::string RewardManager::WithClaim(std::vector<std::string> flags, int index) {
    if (index >= SizeOf(flags)) {
        // The server's text may be shorter than the list of milestones. For index 3 and the flags
        // "1", three empty flags are added and turned to "0", and the result is "1-0-0-1".
        flags.resize(index + 1);
        std::ranges::replace_if(
            flags, [](const std::string& flag) { return flag != kClaimed; }, kUnclaimed);
    }
    flags.at(index) = kClaimed;
    return Join(flags, kSeparator);
}

}  // namespace redoubt
