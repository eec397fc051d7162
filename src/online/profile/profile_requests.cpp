/*
 * Turns the server's answers to the profile requests into calls on `ProfileManager`, events and
 * log entries. The verifying methods store what the server has sent, and their result says whether
 * the answer counts as a success. The success and failure methods only announce or log the
 * outcome.
 */
#include "online/profile/profile_requests.h"

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "online/profile/profile_manager.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

bool SetUserRequestHandler::VerifyResponse(const JsonDict& response) {
    // A refusal returns before the store, so the short id that is already held stays.
    if (!response.GetBool("result")) return false;
    ProfileManager::SetShortId(response.GetString("short_ID"));
    return true;
}

void SetUserRequestHandler::OnSuccess() {
    EventManager::Fire(EventKeys::ON_SET_USER_SUCCESS);
}

bool GetProfileRequestHandler::VerifyResponse(const JsonDict& response) {
    // This return comes before `SetProfile`, so the name and avatar held on this device stay as
    // they are.
    if (!response.GetBool("result")) return true;
    const JsonDict profile = InnerDocument(response, "UserProfile");
    if (profile.Keys().empty()) return false;  // It would wipe the name and the code.
    // The referral counts lie one document deeper than the name and the avatar.
    const JsonDict referrals = InnerDocument(profile, "UserData");
    ProfileManager::SetProfile(profile.GetInt("Id"), profile.GetString("ShortId"), profile.GetInt("AvatarId"),
                               profile.GetString("UserName"), referrals.GetInt("ReferralCodeUsed"),
                               referrals.GetInt("ReferralCodeUsedCount"));
    return true;
}

void GetProfileRequestHandler::OnSuccess() {
    EventManager::Fire(EventKeys::ON_PROFILE_RECEVIED);
}

void ChangeProfileRequestHandler::OnSuccess() {
    LogManager::LogState(LogKeys::PROFILE_CHANGE, "1");
}

void ChangeProfileRequestHandler::OnFail(const std::string&) {
    LogManager::LogState(LogKeys::PROFILE_CHANGE, "0");
}

JsonDict SetStarCountRequestHandler::GetParameters() const {
    return RequestParameters(
        {{"User_ID", GameStateManager::State->UserID}, {"StarCount", GameProgressManager::TotalStarCount()}});
}

}  // namespace redoubt
