#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How the API's messages are scrambled, signed and addressed; docs/online.md shows a whole exchange. The local server
/// is built with this file too. The seed and the key are the settings `api_seed` and `api_signing_key`.
namespace redoubt::ConnectionUtils {

/// Chains each byte to the one before it, and writes the result in Base64.
std::string TX(std::string_view text);
/// Undoes `TX`; nothing if the text is not Base64.
std::optional<std::string> FX(std::string_view text);

/// In lower-case hexadecimal. Each character outside ASCII is signed as "?".
std::string HMACSHA1_Hash(std::string_view text);

/// What a player's key signs for a request that acts for them: the path, the form exactly as sent, the time and the
/// nonce, each on a line of its own, so that no field, key or function can be changed or swapped without the player's
/// key, nor the request be made to pass for a new one.
std::string ProvenText(std::string_view path, std::string_view form, std::string_view time, std::string_view nonce);

/// Such as "/api/UserFriend/AddFriend/".
std::string PathOf(std::string_view functionName);
std::string CreateURL(std::string_view functionName);

/// False when the setting `api_host` is empty: the game is then offline, and every request fails.
bool HasHost();

}  // namespace redoubt::ConnectionUtils
