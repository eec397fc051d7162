/*
 * Turns text into the forms in which requests leave and answers arrive. A sender passes each value
 * through `TX`, signs the plain values with `HMACSHA1_Hash` and posts to `CreateURL`; an answer
 * goes through `FX` before its signature is compared. Both ends must hold the same seed and key,
 * or the texts come out garbled and the signatures differ.
 */
#include "online/requests/connection_utils.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/cipher.h"
#include "base/encoding.h"
#include "base/strings.h"
#include "online/requests/api_names.h"
#include "platform/settings.h"

namespace redoubt::ConnectionUtils {
namespace {

char Seed() {
    return static_cast<char>(Settings::Integer("api_seed"));
}

std::string_view GetHost(std::string_view functionName) {
    using namespace RequestFunctionNames;
    const auto isAmong = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::count(names, functionName) > 0;
    };
    if (isAmong({ENTER_INVITE_CODE, REMOVE_FRIEND, PENDING_FRIENDS, CHANGE_FRIENDSHIP_STATE, ADD_FRIEND,
                 GET_FRIEND_LIST})) {
        return ConnectionSettings::HOST_FRIEND;
    }
    if (isAmong({GET_WEEK_NUMBER_LEADERBOARD, Set_LEADERBOARD, GET_EVENT_STATUS, GET_LEADERBOARD,
                 SET_LEADERBOARD_REWARD, HAS_USER_RECEIVED_REWARDS, GET_USERSCORE_LEADERBOARD})) {
        return ConnectionSettings::LEADERBOARD;
    }
    // A name in none of the lists goes to the general host, so a function that lives elsewhere has
    // to be listed here.
    return isAmong({GET_REWARD_STATE, SET_REWARD_STATE}) ? ConnectionSettings::HOST_REWARD : ConnectionSettings::HOST;
}

}  // namespace

std::string TX(std::string_view text) {
    std::string bytes(text);
    char previous = Seed();
    // Each byte is XORed with the scrambled byte before it, and the first with the seed: with seed
    // 5, the bytes 1 and 2 become 4 and 6.
    for (char& byte : bytes) previous = byte ^= previous;
    return ToBase64(bytes);
}

std::optional<std::string> FX(std::string_view text) {
    std::optional<std::string> bytes = FromBase64(text);
    if (!bytes) return std::nullopt;
    char previous = Seed();
    // `previous` has to take the scrambled byte before it is overwritten: with seed 5, 4 and 6
    // give back 4^5=1 and 6^4=2.
    for (char& byte : *bytes) byte ^= std::exchange(previous, byte);
    return EncodeUtf8(DecodeUtf8(*bytes));
}

std::string HMACSHA1_Hash(std::string_view text) {
    std::string ascii;
    for (const char32_t character : DecodeUtf8(text)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ToHex(HmacSha1(Settings::Text("api_signing_key"), ascii));
}

std::string ProvenText(std::string_view path, std::string_view form, std::string_view time, std::string_view nonce) {
    return fmt::format("{}\n{}\n{}\n{}", path, form, time, nonce);
}

std::string PathOf(std::string_view functionName) {
    return fmt::format("{}/{}/", GetHost(functionName), functionName);
}

std::string CreateURL(std::string_view functionName) {
    // The path comes from `PathOf` because the player's proof signs that same text.
    return "https://" + Settings::Text("api_host") + PathOf(functionName);
}

bool HasHost() {
    return !Settings::Text("api_host").empty();
}

}  // namespace redoubt::ConnectionUtils
