/*
 * Keeps the player's profile in a local file and in step with the server. An edit is marked as
 * changed and stored before it is sent, so a failed request does not lose it. Until the server has
 * accepted the profile once, `FrameUpdate` keeps trying to send it, but not while another profile
 * request is under way. What the server sends back is taken over only where the player could have
 * typed or chosen it here.
 */
#include "online/profile/profile_manager.h"

#include "app/boot/platform_specific.h"
#include "app/events/event_manager.h"
#include "app/resources/common_resource_manager.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/frame.h"
#include "engine/scene/time.h"
#include "online/profile/profile_requests.h"
#include "online/referrals/token_gift.h"
#include "online/requests/connection_utils.h"
#include "state/save/saving_system.h"

namespace redoubt {
namespace {

constexpr float kRetrySeconds = 3;

}  // namespace

REGISTER_COMPONENT(ProfileManager);

void ProfileManager::Initialize() {
    PlatformSpecific::RequestAdID();
    LoadData();
    // No later frame will come to finish a pending write, so this one is told that the game is
    // closing.
    Frame::OnQuit().Connect(this, [this] { StoreIfPending(true); });
    // The profile is read once the star count has been answered, whether or not that succeeded.
    EventManager::Subscribe(EventKeys::ON_SET_USER_SUCCESS, this, [] { SetStarCount([](bool) { GetProfile(); }); });
    EventManager::Subscribe(EventKeys::ON_REFERRAL_CODE_USED, this, &ProfileManager::OnReferralCodeUsed);
}

void ProfileManager::LoadData() {
    try {
        const std::string text = SavingSystem::Load(SavingSystem::kProfileFile);
        _userProfileData = text.empty() ? UserProfileData() : FromJson<UserProfileData>(Json::Parse(text));
    } catch (const std::exception& error) {
        Log::Warning("The profile cannot be read: {}", error.what());
        // Must come before `Store` below, which writes a new profile to the same file.
        SavingSystem::KeepAside(SavingSystem::kProfileFile);
        // The failed read may have left no profile at all, and the code below needs one.
        _userProfileData.emplace();
    }
    Record().GetAllData();  // The save may have been replaced since the file was written.
    if (!IsTypeable(Record().UserName, kLongestUserName)) {
        // Only a server could have given it, and the server would refuse it back.
        Log::Warning("The stored name cannot be sent, so the player takes a new one");
        Record().UserName = UserProfileData().UserName;
        // Makes `CheckSendData` send the replaced name.
        Record().IsChanged = true;
    }
    Store();
}

void ProfileManager::Store() {
    // Marked first, then tried at once. What stays pending is tried again by `FrameUpdate`.
    Instance->_unstored.Mark();
    Instance->StoreIfPending();
}

void ProfileManager::StoreIfPending(bool isClosing) {
    _unstored.Flush([this] { return SavingSystem::Save(SavingSystem::kProfileFile, ToJson(*_userProfileData).Text()); },
                    isClosing);
}

void ProfileManager::FrameUpdate() {
    // Stands before the return below, because changes still have to be written after the server
    // has accepted the profile.
    StoreIfPending();
    if (_isProfileSystemReady || !_userProfileData) return;
    _timer += Time::Delta();
    // The timer runs on during a request, so if the answer takes longer than the delay, the next
    // try follows on the first frame after it.
    if (_timer <= kRetrySeconds || _isInProcess) return;
    _timer = 0;
    if (ConnectionUtils::HasHost()) CheckSendData();
}

void ProfileManager::CheckSendData() {
    Record().CheckDataChanged();
    // The first check sends in any case, even an unchanged profile. The flag is cleared before the
    // second test, so later checks depend on `IsChanged` alone.
    if (std::exchange(_isFirstTime, false) || Record().IsChanged) ForceSetUser();
}

void ProfileManager::ForceSetUser() {
    std::make_shared<SetUserRequestHandler>()->Send(Record().GetAllProfileParameters(),
                                                    InProcessUntil([](bool accepted) {
                                                        // Once true it stays true: a later refusal does not
                                                        // start the retries again.
                                                        Instance->_isProfileSystemReady |= accepted;
                                                        // After a failure the record counts as changed, so
                                                        // the next check sends it again.
                                                        Record().IsChanged = !accepted;
                                                    }));
}

void ProfileManager::GetProfile(OnFinished onFinished) {
    std::make_shared<GetProfileRequestHandler>()->Send(Record().GetUserIdParameter(),
                                                       InProcessUntil(std::move(onFinished)));
}

void ProfileManager::ChangeProfile(int avatarId, const std::string& userName, OnFinished onFinished) {
    // The new values hold here at once, whatever the server answers.
    Edit(avatarId, userName);
    std::make_shared<ChangeProfileRequestHandler>()->Send(Record().GetChangeProfileParameter(),
                                                          InProcessUntil(std::move(onFinished)));
}

void ProfileManager::SetUserProfile(int avatarId, const std::string& userName) {
    Edit(avatarId, userName);
    ForceSetUser();
}

void ProfileManager::SetStarCount(OnFinished onFinished) {
    std::make_shared<SetStarCountRequestHandler>()->Send({}, onFinished);
}

OnFinished ProfileManager::InProcessUntil(OnFinished onFinished) {
    // Set while the arguments of `Send` are evaluated, so before the request goes out. Only the
    // returned callback clears it: use this just for requests that will call it.
    Instance->_isInProcess = true;
    return [onFinished](bool succeeded) {
        // Cleared before the callback runs, because that may start another request, whose own mark
        // would otherwise be wiped.
        Instance->_isInProcess = false;
        if (onFinished) onFinished(succeeded);
    };
}

void ProfileManager::SetShortId(const std::string& shortId) {
    if (IsTypeable(shortId, kLongestShortId)) {
        Record().ShortID = shortId;
    } else {
        Log::Warning("The server's code for the player is left aside: no player could type it");
    }
    // Done even if the code was left aside, since `SetProfile` relies on this call to store its
    // other fields.
    SaveChanged();
}

void ProfileManager::SetProfile(int id, const std::string& shortId, int avatarId, const std::string& userName,
                                int referralCodeUsed, int referralCodeUsedCount) {
    UserProfileData& record = Record();
    record.Id = id;
    record.ReferralCodeUsed = referralCodeUsed;
    record.ReferralCodeUsedCount = referralCodeUsedCount;
    // A name that the server would refuse when it is sent back, such as one too long, would keep the player from ever
    // registering again: what the player could not have chosen here stays as it was.
    if (!IsTypeable(userName, kLongestUserName)) {
        Log::Warning("The server's name for the player is left aside: no player could type it");
    } else {
        record.UserName = userName;
    }
    if (!IsIndexOf(CommonResourceManager::GetAllAvatars(), avatarId)) {
        Log::Warning("The server's avatar {} for the player is left aside: there is no such avatar", avatarId);
    } else {
        record.AvatarID = avatarId;
    }
    // Comes last, so that the store inside it covers everything set above.
    SetShortId(shortId);
}

void ProfileManager::Edit(int avatarId, const std::string& userName) {
    Record().AvatarID = avatarId;
    Record().UserName = userName;
    SaveChanged();
}

void ProfileManager::SaveChanged() {
    Record().IsChanged = true;
    Store();
}

bool ProfileManager::HasChosenName() {
    // Takes any name that contains "player_", in whatever case, as not chosen: "Player_17" and
    // "my_player_1" give false, "Falcon" gives true.
    return ToLower(UserName()).find("player_") == std::string::npos;
}

Picture ProfileManager::GetCurrentAvatar() {
    return CommonResourceManager::GetAvatarSprite(AvatarId());
}

void ProfileManager::OnReferralCodeUsed() {
    GiveTokens(kTokensForEnteringACode, "ReferralUse");
    ++Record().ReferralCodeUsed;
    // Stored without being marked as changed, so the new count does not by itself cause the
    // profile to be sent.
    Store();
}

}  // namespace redoubt
