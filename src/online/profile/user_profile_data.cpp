/*
 * Gathers what the server is told about the player and the device, and builds the parameters of
 * the profile requests from it. The device's facts are kept in `_device`: a check compares them
 * with a new reading to mark the record as changed, and a registration takes them anew before it
 * is built. The two smaller parameter sets use the record as it stands.
 */
#include "online/profile/user_profile_data.h"

#include <fmt/core.h>

#include "app/boot/platform_specific.h"
#include "app/remote_config/game_remote_config.h"
#include "base/cipher.h"
#include "base/encoding.h"
#include "base/strings.h"
#include "engine/text/edited_line.h"
#include "online/requests/request_handler.h"
#include "platform/desktop/device.h"
#include "platform/settings.h"
#include "state/cloud/cloud_manager.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {
namespace {

std::string Or(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace

DeviceFacts DeviceFacts::Read() {
    // A cloud id of "0" counts as none and is sent as an empty text.
    const std::string cloudId = CloudManager::UserId();
    return {.DeviceID = PlatformSpecific::GetDeviceID(),
            .AdID = Or(PlatformSpecific::GetAdID(), "empty"),
            .GooglePlayId = cloudId == "0" ? "" : cloudId,
            .Branch = Or(GameRemoteConfig::GetVariant(), "Default"),
            .Version = Settings::Text("version"),
            .StoreName = NameOf(Settings::AppStore()),
            .Level = GameProgressManager::GetLastLevelNumber()};
}

// Types the text into a line under the field's own rules and compares: whatever the line cuts or
// alters makes the two differ. Blank text is refused separately, since spaces might come through
// unchanged.
bool IsTypeable(std::string_view text, int longest) {
    EditedLine typed;
    typed.Type(text, {.limit = longest});
    return typed.Text() == text && !IsBlank(text);
}

std::string DefaultPlayerName(int64_t number) {
    constexpr int64_t kRange = 100'000;
    // In C++ the remainder keeps the sign, so the range is added and the remainder taken again: -7
    // gives 99993. A number such as 1204821 gives 4821, padded to "Player_04821".
    return fmt::format("Player_{:05}", (number % kRange + kRange) % kRange);
}

// The number repeats after 100,000 seconds, a little over a day, so the name does not identify a
// player. `GameStateManager::State` must exist by now, because `GetAllData` reads it.
UserProfileData::UserProfileData() : UserName(DefaultPlayerName(Device::UtcNow().Ticks() / TimeSpan::kTicksPerSecond)) {
    GetAllData();
}

void UserProfileData::CheckDataChanged() {
    const DeviceFacts now = DeviceFacts::Read();
    // The exchange stores the new facts and returns the old ones, so one change raises the flag
    // once. The flag is not lowered here.
    if (std::exchange(_device, now) != now) IsChanged = true;
}

// Leaves `IsChanged` alone; the next `CheckDataChanged` compares with the facts taken here.
void UserProfileData::GetAllData() {
    UserID = GameStateManager::State->UserID;
    _device = DeviceFacts::Read();
}

JsonDict UserProfileData::GetAllProfileParameters() {
    // Refreshed first, so that the registration carries the current level, version and player id.
    GetAllData();
    // Only the public half derived from this key is sent; without a key the parameter is left out.
    const std::string key = GameStateManager::PlayerKey();
    JsonDict parameters = RequestParameters({{"User_ID", UserID},
                                             {"Ad_ID", _device.AdID},
                                             {"Device_ID", _device.DeviceID},
                                             {"GooglePlay_ID", _device.GooglePlayId},
                                             {"Branch", _device.Branch},
                                             {"Version", _device.Version},
                                             {"Level", _device.Level},
                                             {"Market", _device.StoreName},
                                             {"Avatar_ID", AvatarID},
                                             {"UserName", UserName}});
    // The server keeps the first one that it is given, and from then on believes only requests that it signs.
    if (!key.empty()) parameters.Set("PublicKey", ToHex(PublicKeyOf(key)));
    return parameters;
}

JsonDict UserProfileData::GetUserIdParameter() const {
    return RequestParameters({{"User_ID", UserID}});
}

JsonDict UserProfileData::GetChangeProfileParameter() const {
    return RequestParameters({{"User_ID", UserID}, {"Avatar_ID", AvatarID}, {"UserName", UserName}});
}

void UserProfileData::Describe(Fields& fields) {
    // Brought up to date here so that the described value agrees with `ReferralCodeUsed`, which
    // alone decides the answer of `IsReferralUsed()`.
    _isReferralUsed = IsReferralUsed();
    FIELDS(Id, UserID, AvatarID, UserName, ShortID, IsChanged);
    fields.Add("IsReferralUsed", _isReferralUsed);
    FIELDS(ReferralCodeUsed, ReferralCodeUsedCount);
}

}  // namespace redoubt
