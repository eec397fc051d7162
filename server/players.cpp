// Registration, profiles, referral rewards and the logs.
#include "base/cipher.h"
#include "base/strings.h"
#include "online/requests/api_names.h"
#include "server/call.h"

namespace redoubt::server {
namespace {

using namespace RequestFunctionNames;

constexpr size_t kLongestName = 64;
constexpr size_t kCodeLength = 6;
/// Without the letters and digits that look alike.
constexpr std::string_view kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

/// It follows from the player's id, so a journey knows it beforehand.
std::string FreeCode(Database& database, const std::string& user) {
    for (std::string digest = Md5(user);; digest = Md5(digest)) {
        std::string code;
        for (const unsigned char byte : digest.substr(0, kCodeLength)) code += kCodeLetters[byte % kCodeLetters.size()];
        if (database.QueryOne("SELECT id FROM players WHERE code = ?1", {code}).IsNull()) return code;
    }
}

/// The first registration that brings a public key ties it to the player's id, and from then on only requests that it
/// signs act for them. A player who registered before there were keys gets theirs tied only from the device that the
/// server last saw them on: no answer ever hands a device's id to others, so nobody else can claim them, and until
/// their key is tied another device cannot take their place either. A player who comes from another device brings
/// that device's made-up name, which must not replace their own.
Json SetUser(const Call& call) {
    const std::string user = call.Text("User_ID");
    if (user.empty()) return Result(false);
    const std::string device = call.Text("Device_ID");
    const Json known = call.database.QueryOne(
        "SELECT device, public_key FROM players LEFT JOIN player_keys USING (user) WHERE user = ?1", {user});
    const bool isTied = !known.IsNull() && !known.At("public_key").IsNull();
    if (isTied) call.ActingAs(user);
    const bool mayMove = isTied || known.IsNull() || known.At("device") == Json(device);
    const Json player = call.database.QueryOne(
        R"(INSERT INTO players (user, code, device, name, avatar, level) VALUES (?1, ?2, ?3, ?4, ?5, ?6)
           ON CONFLICT (user) DO UPDATE SET
               name = iif(device = ?3, ?4, name), avatar = iif(device = ?3, ?5, avatar),
               device = iif(?7, ?3, device), level = ?6
           RETURNING code)",
        {user, FreeCode(call.database, user), device, call.Text("UserName", kLongestName), call.Number("Avatar_ID"),
         call.Number("Level"), mayMove ? 1 : 0});
    if (!isTied && mayMove && call.Has("PublicKey")) {
        const std::string key = call.Text("PublicKey");
        if (!call.IsSignedBy(key)) throw Refusal("PublicKey did not sign the registration", Refusal::kForbidden);
        call.database.Change("INSERT INTO player_keys VALUES (?1, ?2)", {user, key});
    }
    return Json::Members{{"result", true}, {"short_ID", player.At("code")}};
}

Json GetProfile(const Call& call) {
    const std::string user = call.Text("User_ID");
    Json profile = call.database.QueryOne(
        "SELECT id AS Id, code AS ShortId, avatar AS AvatarId, name AS UserName FROM players WHERE user = ?1", {user});
    if (profile.IsNull()) return Result(false);
    const Json referrals = call.database.QueryOne(
        R"(SELECT (SELECT count(invited_by) FROM players WHERE user = ?1) AS ReferralCodeUsed,
                  (SELECT count(*) FROM players WHERE invited_by = ?1) AS ReferralCodeUsedCount)",
        {user});
    profile.Set("UserData", referrals.Text());
    return ResultWith("UserProfile", profile.AsObject());
}

Json ChangeProfile(const Call& call) {
    const std::string name = call.Text("UserName", kLongestName);
    if (IsBlank(name)) return Result(false);
    return Result(call.database.Change("UPDATE players SET name = ?2, avatar = ?3 WHERE user = ?1",
                                       {call.ActingAs(call.Text("User_ID")), name, call.Number("Avatar_ID")}));
}

Json SetStarCount(const Call& call) {
    return Result(call.database.Change("UPDATE players SET stars = ?2 WHERE user = ?1",
                                       {call.ActingAs(call.Text("User_ID")), call.Number("StarCount")}));
}

// Which of their referral rewards a player has claimed is theirs alone to read.
Json GetRewardState(const Call& call) {
    const Json reward =
        call.database.QueryOne("SELECT user AS User_Id, reward_state AS RewardData FROM players WHERE user = ?1",
                               {call.ActingAs(call.Player("User_Id"))});
    return ResultWith("GetRewardState", {{"userReward", reward}});
}

Json SetRewardState(const Call& call) {
    return Result(call.database.Change("UPDATE players SET reward_state = ?2 WHERE user = ?1",
                                       {call.ActingAs(call.Text("User_Id")), call.Text("RewardState")}));
}

Json LogPurchases(const Call& call) {
    const std::string user = call.ActingAs(call.Text("User_ID"));
    for (const Json& product : call.List("Product_IDS")) {
        if (!product.IsString()) throw Refusal("Product_IDS holds something other than texts");
        call.database.Change("INSERT INTO purchases VALUES (?1, ?2, ?3)", {user, product, call.Text("Market")});
    }
    return Result(true);
}

// Nobody here would read the events, so they are accepted and dropped.
Json LogEvents(const Call& call) {
    call.List("Events");
    return Result(true);
}

const Function kPlayerFunctions[] = {{SET_USER, SetUser},
                                     {GET_PROFILE, GetProfile},
                                     {CHANGE_PROFILE, ChangeProfile},
                                     {SET_STAR_COUNT, SetStarCount},
                                     {GET_REWARD_STATE, GetRewardState},
                                     {SET_REWARD_STATE, SetRewardState},
                                     {LOG_PURCHASE, LogPurchases},
                                     {LOG_EVENT, LogEvents}};

}  // namespace
}  // namespace redoubt::server
