#pragma once

#include "app/boot/base_initializer.h"
#include "engine/render/picture.h"
#include "online/profile/user_profile_data.h"
#include "online/requests/on_finished.h"
#include "platform/storage/pending_write.h"

namespace redoubt {

/// The player's public profile on the game's server. Every run registers anew, trying every few seconds until the
/// server accepts; it then reports the stars and fetches the server's view of the profile.
class ProfileManager : public Manager<ProfileManager> {
public:
    /// From the first accepted registration on. The profile and friends screens need it.
    static bool IsProfileSystemReady() { return Instance && Instance->_isProfileSystemReady; }
    static bool IsInProcess() { return Instance->_isInProcess; }

    static int Id() { return Record().Id; }
    static std::string UserId() { return Record().UserID; }
    /// The player wrote it: draw it as plain text.
    static std::string UserName() { return Record().UserName; }
    /// The player has given a name of their own, on the profile or in endless, in place of the default one.
    static bool HasChosenName();
    static std::string ShortId() { return Record().ShortID.value_or(""); }
    static int AvatarId() { return Record().AvatarID; }
    static int GetCurrentAvatarId() { return AvatarId(); }
    static Picture GetCurrentAvatar();
    static bool IsReferralUsed() { return Record().IsReferralUsed(); }
    static int ReferralCodeUsedCount() { return Record().ReferralCodeUsedCount; }

    // Any callback may be empty.
    static void GetProfile(OnFinished onFinished = {});
    /// The change holds on this device whatever the server answers.
    static void ChangeProfile(int avatarId, const std::string& userName, OnFinished onFinished = {});
    /// The same change, sent as a registration.
    static void SetUserProfile(int avatarId, const std::string& userName);
    /// Registers again, even if nothing has changed.
    static void ForceSetUser();
    static void SetStarCount(OnFinished onFinished = {});

    // What the server has sent.
    static void SetShortId(const std::string& shortId);
    static void SetProfile(int id, const std::string& shortId, int avatarId, const std::string& userName,
                           int referralCodeUsed, int referralCodeUsedCount);

    void FrameUpdate() override;

private:
    void Initialize() override;
    void LoadData();
    void CheckSendData();
    void OnReferralCodeUsed();

    static UserProfileData& Record() { return Instance->_userProfileData.value(); }
    static void Edit(int avatarId, const std::string& userName);
    static void SaveChanged();
    /// A profile that cannot be written, as on a full disk, is tried again: it holds the name that the player chose,
    /// which the next run sends to the server.
    static void Store();
    void StoreIfPending(bool isClosing = false);
    /// Holds the registration loop until the callback that it answers is called.
    static OnFinished InProcessUntil(OnFinished onFinished);

    std::optional<UserProfileData> _userProfileData;
    PendingWrite _unstored;
    bool _isProfileSystemReady = false;
    bool _isInProcess = false;
    bool _isFirstTime = true;
    float _timer = 0;
};

}  // namespace redoubt
